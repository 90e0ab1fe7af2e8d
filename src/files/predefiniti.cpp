/*
 * Locates the defaults file and rewrites it at exit: the existing lines are read, translated into
 * the current language and written back whole.
 */
#include "files/predefiniti.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/filedati.h"
#include "resources/testi.h"

namespace tavo {

QString percorsopredefiniti()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1String("/tavo.ini");
}

QString preparapredefiniti()
{
    const QString percorso = percorsopredefiniti();
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    return percorso;
}

Esito aggiornapredefiniti(const QString& percorso)
{
    if (lingua() < italiano || lingua() > francese)
        return {};  // nothing to record yet

    QStringList righe;
    int linguafile = nessunalingua;
    // A dangling link is read too, so its read error is returned and the link is never replaced by
    // a new file.
    if (QFileInfo::exists(percorso) || QFileInfo(percorso).isSymLink()) {
        auto letto = leggirighe(percorso);
        if (!letto.esito)
            return std::move(letto.esito);
        righe = std::move(letto.valore);
        linguafile = riconoscilingua(righe);
    }
    // With no file yet, the list is empty and the language is none, so only the header and
    // language line are written.
    return scrivirighe(percorso, righetradotte(righe, linguafile));
}

}  // namespace tavo
