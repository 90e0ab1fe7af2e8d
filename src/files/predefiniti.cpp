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
    if (QFileInfo::exists(percorso)) {
        esito = leggirighe(percorso, righe);
        if (!esito.riuscito()) {
            segnalaesito(utente, esito, false);
            return esito;
        }
        const int linguafile = riconoscilingua(righe);
        for (const QString& k : {QStringLiteral("ABC:"), QStringLiteral("[TAVO.EXE 1.1]"),
                                 QStringLiteral("file dati: TAVO.EXE 1.0")})
            righe = togliriga(std::move(righe), k);
        if (linguafile != nessunalingua && linguafile != lingua())
            righe = convertirighe(righe, linguafile, lingua());
    }
    esito = scrivirighe(percorso, QStringList{QStringLiteral("[TAVO.EXE 1.1]"),
                                              QStringLiteral("ABC: ") + nomelingua(lingua())}
                                      + righe);
    if (!esito.riuscito())
        segnalaesito(utente, esito, true);
    return esito;
}

}  // namespace tavo
