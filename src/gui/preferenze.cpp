#include "gui/preferenze.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavo {
namespace {

QSettings preferenze() { return QSettings(filepreferenze(), QSettings::IniFormat); }

// Two spellings of one file: the systems whose file names ignore case take
// "A.nrd" and "a.nrd" for the same file.
bool stessofile(const QString& a, const QString& b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

}  // namespace

QString filepreferenze()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferenze.ini");
}

bool leggipreferenza(NomeAzione nome, bool predefinita)
{
    return preferenze().value(nome.oggetto(), predefinita).toBool();
}

void scrivipreferenza(NomeAzione nome, bool valore) { preferenze().setValue(nome.oggetto(), valore); }

QVariant leggipreferenza(const char* chiave) { return preferenze().value(QLatin1String(chiave)); }

void scrivipreferenza(const char* chiave, const QVariant& valore)
{
    preferenze().setValue(QLatin1String(chiave), valore);
}

QString percorsorecente(const QString& percorso)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(percorso).absoluteFilePath()));
}

QStringList conrecente(QStringList elenco, const QString& percorso)
{
    const QString nuovo = percorsorecente(percorso);
    elenco.removeIf([&nuovo](const QString& p) { return stessofile(p, nuovo); });
    elenco.prepend(nuovo);
    return elenco.mid(0, massimorecenti);
}

QStringList filerecenti()
{
    // A list edited by hand is taken as the program would have kept it.
    const QStringList scritti = leggipreferenza(chiavi::recenti).toStringList();
    QStringList elenco;
    for (auto p = scritti.crbegin(); p != scritti.crend(); ++p)
        if (!p->isEmpty())
            elenco = conrecente(std::move(elenco), *p);
    return elenco;
}

void impostafilerecenti(const QStringList& elenco) { scrivipreferenza(chiavi::recenti, elenco); }

}  // namespace tavo
