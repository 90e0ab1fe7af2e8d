#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#include "app/rigacomando.h"
#include "files/documento.h"
#include "resources/testi.h"
#include "gui/dialoghi.h"
#include "gui/principale.h"
#include "settings/impostazioni.h"

int main(int argc, char** argv)
{
    // Names the configuration folder that holds the defaults file.
    QCoreApplication::setApplicationName(QStringLiteral("tavo"));

    // Without windows, standard error carries the program's own messages
    // only: the toolkit's notices (such as the runtime folder's) are dropped.
    const auto zitto = [](QtMsgType, const QMessageLogContext&, const QString&) {};
    switch (tavo::modoavvio(argc, argv)) {
    case tavo::Avvio::file: {
        qInstallMessageHandler(zitto);
        QCoreApplication app(argc, argv);
        QTextStream uscita(stdout), errori(stderr);
        return tavo::eseguirigacomando(QCoreApplication::arguments(), uscita, errori);
    }
    case tavo::Avvio::disegno: {
        // Export draws offscreen, so it runs without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(zitto);
        QGuiApplication app(argc, argv);
        QTextStream uscita(stdout), errori(stderr);
        return tavo::eseguirigacomando(QCoreApplication::arguments(), uscita, errori);
    }
    case tavo::Avvio::finestre:
        break;
    }

    // Qt aborts when it cannot reach a display: say so plainly instead.
    if (const QString manca = tavo::mancadisplay(); !manca.isEmpty()) {
        std::fprintf(stderr, "tavo: %s\n", qPrintable(manca));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavo.svg")));
    tavo::Impostazioni impostazioni;
    tavo::InterlocutoreFinestre utente;
    tavo::Documento documento(impostazioni, utente);
    tavo::FinestraPrincipale finestra(documento, utente);
    utente.impostagenitore(&finestra);
    // "tavo FILE.nrd" starts with that file open, as Open would.
    const QStringList file = QCoreApplication::arguments().mid(1);
    if (file.size() > 1) {
        std::fprintf(stderr, "tavo: %s\n", qPrintable(tavo::testo(tavo::testi::argomentoinatteso).arg(file.at(1))));
        return 2;
    }
    finestra.show();
    finestra.avvia();
    if (!file.isEmpty())
        documento.aprifile(file.first());
    return app.exec();
}
