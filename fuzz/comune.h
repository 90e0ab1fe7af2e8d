#pragma once
// Helpers shared by the fuzz targets.

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

// Qt's warnings about odd input (a NUL in a file name, an unknown font) are
// expected by the thousand: only a fatal message is let through.
inline void silenzia()
{
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& messaggio) {
        if (tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(messaggio));
    });
}

// A headless application for fonts and painting; created once per process.
inline void avviaapplicazione()
{
    silenzia();
    static int argc = 1;
    static char nome[] = "tavo-fuzz";
    static char* argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// A private folder for the process, removed at exit. tmpfs when the machine
// has one: every execution writes there, and each write is synced.
inline QString cartellaprivata()
{
    static const std::unique_ptr<QTemporaryDir> cartella = [] {
        auto c = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/tavo-fuzz-XXXXXX"));
        if (!c->isValid())
            c = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tavo-fuzz-XXXXXX"));
        if (!c->isValid()) {
            std::fprintf(stderr, "no private folder: %s\n", qPrintable(c->errorString()));
            std::abort();
        }
        return c;
    }();
    return cartella->path();
}

// A property that must hold on every input: on failure, what differs and abort.
inline void verifica(bool condizione, const char* cosa, const QStringList& attese = {},
                     const QStringList& trovate = {})
{
    if (condizione)
        return;
    std::fprintf(stderr, "property failed: %s\n", cosa);
    for (qsizetype i = 0; i < std::max(attese.size(), trovate.size()); ++i) {
        const QString a = attese.value(i), t = trovate.value(i);
        if (a != t)
            std::fprintf(stderr, "line %lld:\n  expected %s\n  found    %s\n", static_cast<long long>(i),
                         a.toUtf8().toPercentEncoding(" ").constData(), t.toUtf8().toPercentEncoding(" ").constData());
    }
    std::abort();
}

}  // namespace fuzz
