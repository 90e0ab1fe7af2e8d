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

EsitoFile aggiornapredefiniti(const QString& percorso, Interlocutore& utente)
{
    EsitoFile esito;
    esito.percorso = percorso;
    if (lingua() < italiano || lingua() > francese)
        return esito;  // nothing to record yet

    QStringList righe;
    int linguafile = nessunalingua;
    if (QFileInfo::exists(percorso) || QFileInfo(percorso).isSymLink()) {
        esito = leggirighe(percorso, righe);
        if (!esito.riuscito()) {
            segnalaesito(utente, esito, false);
            return esito;
        }
        linguafile = riconoscilingua(righe);
    }
    esito = scrivirighe(percorso, righetradotte(righe, linguafile));
    if (!esito.riuscito())
        segnalaesito(utente, esito, true);
    return esito;
}

}  // namespace tavo
