/*
 * Checks IANA zone names against Qt's list of available ids, which is sorted once so that zonanota
 * can binary-search it. zonadinome builds a QTimeZone only from a name that passes that search.
 * rigagmtdioffset maps an offset in seconds to a row of the GMT list, and rigagmtdizona chains the
 * two through the zone's standard offset. For an unknown name, nomivicini ranks suggestions, and
 * zonaignota packs them with a message number.
 */
#include "settings/zona.h"

#include <QList>
#include <algorithm>
#include <vector>

#include "resources/testi.h"
#include "settings/campi.h"
#include "settings/controlli.h"

namespace tavo {
namespace {

// The database's names, sorted, read once.
const QList<QByteArray>& nomizone()
{
    // The function-local static is built once, on the first call. The sort is needed because
    // binary_search in zonanota requires ascending QByteArray order.
    static const QList<QByteArray> nomi = [] {
        QList<QByteArray> n = QTimeZone::availableTimeZoneIds();
        std::sort(n.begin(), n.end());
        return n;
    }();
    return nomi;
}

// What follows the last '/' of a name, the whole name when it has none.
QStringView ultimaparte(QStringView nome) { return nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1); }

// Levenshtein distance, ignoring case.
qsizetype distanza(QStringView a, QStringView b)
{
    // One-row dynamic programming: riga[j] holds the distance between a's first i characters and
    // b's first j. diagonale keeps the previous row's riga[j-1]. Example: "Rome" against "roma"
    // folds case, so only e/a differ, giving 1.
    std::vector<qsizetype> riga(std::size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        riga[std::size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonale = riga[0];
        riga[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype sopra = riga[std::size_t(j)];
            const bool uguale = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            riga[std::size_t(j)] =
                std::min({sopra + 1, riga[std::size_t(j - 1)] + 1, diagonale + (uguale ? 0 : 1)});
            diagonale = sopra;
        }
    }
    return riga[std::size_t(b.size())];
}

}  // namespace

bool zonanota(QStringView nome)
{
    if (nome.isEmpty())
        return false;
    // The database list holds UTF-8 bytes, so the name is compared in the same encoding.
    const QByteArray chiave = nome.toUtf8();
    return std::binary_search(nomizone().cbegin(), nomizone().cend(), chiave);
}

QTimeZone zonadinome(const QString& nome)
{
    return zonanota(nome) ? QTimeZone(nome.toUtf8()) : QTimeZone();
}

const QStringList& elencozone()
{
    // Built from the sorted byte list, so it keeps the same order.
    static const QStringList elenco = [] {
        QStringList e;
        e.reserve(nomizone().size());
        for (const QByteArray& n : nomizone())
            e << QString::fromUtf8(n);
        return e;
    }();
    return elenco;
}

int rigagmtdioffset(int secondi)
{
    int riga = 0;
    for (const char16_t* r : campi::righegmt) {
        // The first matching row wins. For example, a row whose fusodariga value is 5.5 matches
        // 19800 seconds.
        if (qRound(fusodariga(QString::fromUtf16(r)) * 3600) == secondi)
            return riga;
        ++riga;
    }
    return -1;
}

int rigagmtdizona(const QString& nome, const QDateTime& quando)
{
    const QTimeZone zona = zonadinome(nome);
    // The standard offset leaves daylight saving out. An invalid zone gives -1 without searching
    // the rows.
    return zona.isValid() ? rigagmtdioffset(zona.standardTimeOffset(quando)) : -1;
}

QStringList nomivicini(QStringView nome, const QStringList& noti, qsizetype quanti)
{
    struct Candidato {
        bool contiene;
        qsizetype distanza;
        const QString* nome;
    };
    std::vector<Candidato> candidati;
    candidati.reserve(std::size_t(noti.size()));
    // Zone names are short: a longer text is cut before the edit distances,
    // which would otherwise grow with its length times every name's.
    const QStringView parte = ultimaparte(nome).left(64);
    for (const QString& n : noti)
        candidati.push_back({n.contains(nome, Qt::CaseInsensitive), distanza(parte, ultimaparte(n)), &n});
    const auto prima = [](const Candidato& a, const Candidato& b) {
        if (a.contiene != b.contiene)
            return a.contiene;
        if (a.distanza != b.distanza)
            return a.distanza < b.distanza;
        // Equal rank falls back to name order, so the suggestions come out in a fixed order.
        return *a.nome < *b.nome;
    };
    // A negative `quanti` becomes 0 and one larger than the list becomes its size. Only that many
    // leading entries get sorted.
    const auto fine = candidati.begin() + std::min(qsizetype(candidati.size()), std::max(quanti, qsizetype(0)));
    std::partial_sort(candidati.begin(), fine, candidati.end(), prima);
    QStringList vicini;
    for (auto c = candidati.begin(); c != fine; ++c)
        vicini << *c->nome;
    return vicini;
}

ZonaIgnota zonaignota(const QString& nome)
{
    const QStringList vicini = nomivicini(nome, elencozone());
    // No suggestions happen only when the list of known names is empty. The message then carries
    // the name alone.
    if (vicini.isEmpty())
        return {testi::zonasenzanomi, {nome}};
    return {testi::zonasconosciuta, {nome, vicini.join(QStringLiteral(", "))}};
}

}  // namespace tavo
