#include "files/tabellazone.h"

#include <QDir>

#include "files/righe.h"
#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

// One coordinate of ISO 6709 form at the start of `testo`: a sign, `cifre`
// digits of degrees, two of minutes, then two of seconds or none. Returns the
// seconds of arc and how many characters it took; nothing when malformed or
// beyond `massimo` degrees.
struct Letta {
    int secondi;
    qsizetype lunghezza;
};
std::optional<Letta> leggicoordinata(QStringView testo, int cifre, int massimo)
{
    if (testo.isEmpty() || (testo[0] != u'+' && testo[0] != u'-'))
        return std::nullopt;
    qsizetype n = 1;
    while (n < testo.size() && testo[n] >= u'0' && testo[n] <= u'9')
        ++n;
    const qsizetype numero = n - 1;
    if (numero != cifre + 2 && numero != cifre + 4)
        return std::nullopt;
    const auto parte = [&](qsizetype da, qsizetype quante) { return testo.mid(da, quante).toInt(); };
    const int gradi = parte(1, cifre);
    const int minuti = parte(1 + cifre, 2);
    const int secondi = numero == cifre + 4 ? parte(3 + cifre, 2) : 0;
    const int totale = gradi * 3600 + minuti * 60 + secondi;
    if (minuti > 59 || secondi > 59 || totale > massimo * 3600)
        return std::nullopt;
    return Letta{testo[0] == u'-' ? -totale : totale, n};
}

// "41° 54′ N, 12° 29′ E", the seconds shown only when there are some. A
// coordinate is never broken across lines: no-break spaces inside it.
QString testocoordinate(const CittaZona& c)
{
    const auto una = [](int secondi, int nord, int sud) {
        const int assoluti = std::abs(secondi);
        QString t = QStringLiteral("%1\u00B0\u00A0%2\u2032").arg(assoluti / 3600).arg(assoluti / 60 % 60);
        if (assoluti % 60)
            t += QStringLiteral("\u00A0%1\u2033").arg(assoluti % 60);
        return t + QChar(0xA0) + testo(secondi < 0 ? sud : nord);
    };
    return una(c.latitudine, 247, 248) + QStringLiteral(", ") + una(c.longitudine, 249, 250);
}

// Degrees, minutes and seconds into the three boxes of `nome`, and the
// hemisphere: `emis(primo)` north or east, `emis(primo + 1)` south or west.
void impostacoordinata(Impostazioni& imp, NomeCampo nome, int secondi, int primo)
{
    const int assoluti = std::abs(secondi);
    (void)imp.impostatesto({nome, 0}, QString::number(assoluti / 3600));
    (void)imp.impostatesto({nome, 1}, QString::number(assoluti / 60 % 60));
    (void)imp.impostatesto({nome, 2}, QString::number(assoluti % 60));
    imp.scegli({"emis", secondi < 0 ? primo + 1 : primo});
}

}  // namespace

std::optional<CittaZona> cittadizona(const QStringList& righe, QStringView zona)
{
    if (zona.isEmpty())
        return std::nullopt;
    for (const QString& riga : righe) {
        if (riga.startsWith(u'#'))
            continue;
        const auto colonne = QStringView(riga).split(u'\t');
        if (colonne.size() < 3 || colonne[2] != zona)
            continue;
        const QStringView luogo = colonne[1];
        const auto latitudine = leggicoordinata(luogo, 2, 90);
        if (!latitudine)
            return std::nullopt;
        const auto longitudine = leggicoordinata(luogo.mid(latitudine->lunghezza), 3, 180);
        if (!longitudine || latitudine->lunghezza + longitudine->lunghezza != luogo.size())
            return std::nullopt;
        return CittaZona{latitudine->secondi, longitudine->secondi};
    }
    return std::nullopt;
}

QString percorsotabellazone()
{
    const QString cartella = qEnvironmentVariableIsEmpty("TZDIR") ? QStringLiteral("/usr/share/zoneinfo")
                                                                  : qEnvironmentVariable("TZDIR");
    return QDir(cartella).filePath(QStringLiteral("zone1970.tab"));
}

std::optional<CittaZona> leggicittadizona(QStringView zona, const QString& percorso)
{
    const Con<QStringList> righe = leggirighe(percorso);
    if (!righe.esito)
        return std::nullopt;
    return cittadizona(righe.valore, zona);
}

bool proponicitta(Impostazioni& imp, Interlocutore& utente, const QString& zona, const QString& percorso)
{
    if (!zonanota(zona))
        return false;
    const std::optional<CittaZona> citta = leggicittadizona(zona, percorso);
    if (!citta)
        return false;
    QString nome = zona.mid(zona.lastIndexOf(u'/') + 1);
    nome.replace(u'_', u' ');
    if (!utente.chiedi(testo(testi::didascaliazona),
                       testo(testi::domandacitta).arg(zona, nome, testocoordinate(*citta))))
        return false;
    impostacoordinata(imp, "latitudine", citta->latitudine, 0);
    impostacoordinata(imp, "longitudine", citta->longitudine, 2);
    return true;
}

}  // namespace tavo
