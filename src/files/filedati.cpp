/*
 * Turns the settings record into the lines of a data file and back, driven by a table of 58 line
 * descriptions that each pair a translated label with one or more fields of the record and a form.
 * Writing walks the table in order, turning each field into text and prefixing the label in the
 * current language. Reading first recognises the file's language from its header. When that
 * differs from the current language, it translates the lines, either only in memory or also
 * rewriting the file and reading it back. It then resets the record to its start values and
 * applies each line it finds, collecting the ones it cannot take. Labels, list rows, yes/no words
 * and option captions all come from the text table by language offset, so a file only matches the
 * table once its words are in the current language; compile-time checks tie the table to the
 * record's fields.
 */
#include "files/filedati.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

constexpr RigaParametri riga(int etichetta, bool scelta, Forma forma, const char* campo, int indice = -1)
{
    return {.etichetta = etichetta, .scelta = scelta, .forma = forma, .campo = campo, .indice = indice};
}
// A line whose value is typed freely; `scelta` lines are those whose value is a translated choice,
// which is what lets `convertirighe` translate their value as well as their label.
constexpr RigaParametri libera(int etichetta, Forma forma, const char* campo, int indice = -1)
{
    return riga(etichetta, false, forma, campo, indice);
}
constexpr RigaParametri scelta(int etichetta, Forma forma, const char* campo, int indice = -1)
{
    return riga(etichetta, true, forma, campo, indice);
}
// A group of option buttons `campo` 0..`ultimo`, of which one is chosen; the line holds the chosen
// button's caption.
constexpr RigaParametri gruppo(int etichetta, const char* campo, int ultimo)
{
    return {.etichetta = etichetta, .scelta = true, .forma = Forma::opzione, .campo = campo,
            .indice = 0, .ultimo = ultimo};
}
// Three fields `campo` 0..2 plus the two hemisphere buttons `emis` `emisfero` and `emisfero`+1.
constexpr RigaParametri coordinata(int etichetta, const char* campo, int emisfero)
{
    return {.etichetta = etichetta, .scelta = false, .forma = Forma::coordinata, .campo = campo,
            .indice = 0, .emisfero = emisfero};
}

using F = Forma;

// Lines 3 to 60 of the file.
constexpr RigaParametri tabella[] = {
    libera(123, F::testo, "luogo"),
    coordinata(124, "latitudine", 0),
    coordinata(125, "longitudine", 2),
    libera(0, F::lista, "gmt"),
    libera(testi::etichettazona, F::zona, "zona"),
    scelta(126, F::lista, "tipogon"),
    scelta(127, F::sino, "soloindici"),
    gruppo(284, "estensione", 2),
    libera(150, F::colore, "colsfondo"),
    libera(136, F::carattere, "carnord"),
    libera(285, F::colore, "colnord"),
    scelta(286, F::lista, "spesnord"),
    libera(287, F::testo, "orai"),
    libera(288, F::testo, "oraf"),
    gruppo(289, "posiz", 2),
    scelta(290, F::lista, "cuof", 0),
    scelta(291, F::lista, "cuon", 0),
    scelta(292, F::lista, "cuos", 0),
    libera(293, F::colore, "cuoc", 0),
    libera(294, F::carattere, "cuocar"),
    libera(295, F::colore, "cuocc", 0),
    scelta(296, F::lista, "cuof", 1),
    scelta(297, F::lista, "cuon", 1),
    scelta(298, F::lista, "cuos", 1),
    libera(299, F::colore, "cuoc", 1),
    libera(300, F::colore, "cuocc", 1),
    scelta(301, F::lista, "cuos", 2),
    libera(302, F::colore, "cuoc", 2),
    scelta(303, F::lista, "giornif", 0),
    scelta(304, F::lista, "giornin"),
    scelta(305, F::lista, "giornis", 0),
    libera(306, F::colore, "giornic", 0),
    scelta(307, F::lista, "giornif", 1),
    scelta(308, F::lista, "giornis", 1),
    libera(309, F::colore, "giornic", 1),
    libera(310, F::carattere, "cargiorni"),
    libera(311, F::colore, "giornic", 2),
    libera(312, F::oraminuti, "posmesi", 0),
    scelta(313, F::sino, "autocar"),
    scelta(314, F::lista, "partenza"),
    gruppo(315, "mesesu", 1),
    libera(316, F::testo, "mar", 0),
    libera(317, F::testo, "mar", 1),
    libera(318, F::testo, "mar", 2),
    libera(319, F::testo, "mar", 3),
    scelta(320, F::sino, "stampa", 0),
    scelta(321, F::sino, "stampa", 1),
    libera(322, F::testo, "circint"),
    libera(323, F::testo, "circest"),
    scelta(324, F::sino, "leg", 0),
    scelta(325, F::sino, "leg", 1),
    scelta(326, F::sino, "leg", 2),
    scelta(327, F::sino, "leg", 3),
    scelta(328, F::sino, "leg", 4),
    scelta(329, F::sino, "leg", 5),
    gruppo(330, "posizleg", 2),
    libera(331, F::carattere, "legcar"),
    libera(332, F::colore, "legcol"),
};
static_assert(std::size(tabella) == 58);

// Every field a line reads or writes exists in the record.
constexpr bool rigavalida(const RigaParametri& r)
{
    // The last index a line touches: 2 for a coordinate, 1 for hours and minutes, `ultimo` for an
    // option group, else just `indice`. For example, gruppo(284, "estensione", 2) checks
    // estensione 0, 1 and 2.
    const int ultimo = r.forma == F::coordinata ? 2 : r.forma == F::oraminuti ? 1 : r.forma == F::opzione ? r.ultimo
                                                                                                        : r.indice;
    for (int i = r.indice; i <= ultimo; ++i)
        if (!campi::esistecampo(r.campo, i))
            return false;
    return r.forma != F::coordinata
           || (campi::esistecampo("emis", r.emisfero) && campi::esistecampo("emis", r.emisfero + 1));
}
// A misspelt field name or an index past the record's end stops the build instead of failing at
// run time.
static_assert(std::ranges::all_of(tabella, rigavalida));

const QString intestazione = QStringLiteral("[TAVO.EXE 1.1]");
const QString chiavelingua = QStringLiteral("ABC: ");
const QString versione10 = QStringLiteral("file dati: TAVO.EXE 1.0");
constexpr int si = 101, no = 102;

Rif rif(const RigaParametri& r, int indice) { return Rif(Impostazioni::id(r.campo, indice)); }
Rif rif(const RigaParametri& r) { return rif(r, r.indice); }

// Label 0 marks the one line whose key is the same in every language.
QString etichetta(const RigaParametri& r, int offset)
{
    return r.etichetta ? testo(r.etichetta, offset) : QStringLiteral("GMT");
}

// The separator is part of the key, so a chosen line (": ") and a free line ("= ") are told apart
// by the lookup itself.
QString chiave(const RigaParametri& r, int offset)
{
    return etichetta(r, offset) + (r.scelta ? QLatin1String(": ") : QLatin1String("= "));
}

// Caption of an option, hemisphere button included, in a given language.
QString didascalia(Rif campo, int offset)
{
    const auto& d = Impostazioni::descrizione(campo);
    QString s = testo(d.didascalia, offset);
    if (d.didascalia2)
        s += QChar(' ') + testo(d.didascalia2, offset);
    return s;
}

// A list's rows in a given language (fixed rows are the same in every one).
QStringList righelista(Rif campo, int offset)
{
    const auto& d = Impostazioni::descrizione(campo);
    QStringList r;
    for (const char16_t* s : d.righefisse)
        r << QString::fromUtf16(s);
    for (int n : d.righe)
        r << testo(n, offset);
    return r;
}

// The number that starts a text, as the file shows it: no sign for a
// positive number, no leading zeros, "." before a fraction without trailing
// zeros, "0" when the text starts with no number. Worked on the digits
// themselves: a value of any length comes back as it was typed, never
// rounded through a floating-point number.
QString numerotesto(QStringView s)
{
    // Examples: "-007.500x" gives "-7.5", ".5" gives "0.5", "-0.0" gives "0" (the sign is dropped
    // with the zero), and "abc" gives "0".
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    s = togliblank(s);
    qsizetype i = 0;
    const bool negativo = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    const qsizetype inizio = i;
    while (i < s.size() && cifra(s[i]))
        ++i;
    QStringView intera = s.sliced(inizio, i - inizio);
    QStringView frazione;
    if (i < s.size() && s[i] == u'.') {
        const qsizetype punto = ++i;
        while (i < s.size() && cifra(s[i]))
            ++i;
        frazione = s.sliced(punto, i - punto);
    }
    while (!intera.isEmpty() && intera.front() == u'0')
        intera = intera.sliced(1);
    while (!frazione.isEmpty() && frazione.back() == u'0')
        frazione.chop(1);
    if (intera.isEmpty() && frazione.isEmpty())
        return QStringLiteral("0");
    QString n = negativo ? QStringLiteral("-") : QString();
    n += intera.isEmpty() ? QStringLiteral("0") : intera.toString();
    if (!frazione.isEmpty())
        n += QChar('.') + frazione.toString();
    return n;
}

// Whether a text fits the field: a box that takes digits only takes nothing
// else from a file either, so that no value is drawn as another number.
bool testoammesso(Rif campo, QStringView v)
{
    return !Impostazioni::descrizione(campo).cifre || solocifre(v);
}

// Every value is rendered from the current language, matching the key that `righeimpostazioni`
// puts before it.
QString valore(const Impostazioni& imp, const RigaParametri& r)
{
    const int offset = offsetlingua();
    switch (r.forma) {
    case F::testo:
    case F::zona:
        return imp.testo(rif(r));
    case F::coordinata: {
        QStringList parti;
        // For example, fields "45", "07" and "30" with the first hemisphere chosen give "45 7 30 "
        // followed by that button's caption.
        for (int i = 0; i < 3; ++i)
            parti << numerotesto(imp.testo(rif(r, i)));
        const Rif primo("emis", r.emisfero), secondo("emis", r.emisfero + 1);
        return parti.join(QChar(' ')) + QChar(' ') + didascalia(imp.scelto(primo) ? primo : secondo, offset);
    }
    case F::lista:
        return imp.testoriga(rif(r));
    case F::sino:
        return testo(imp.spunta(rif(r)) ? si : no);
    case F::opzione:
        for (int i = r.indice; i <= r.ultimo; ++i)
            if (imp.scelto(rif(r, i)))
                return didascalia(rif(r, i), offset);
        return {};
    case F::colore: {
        const int c = imp.colore(rif(r));
        // Non-negative colours are written with one leading blank, negative ones without.
        return (c >= 0 ? QStringLiteral(" ") : QString()) + QString::number(c);
    }
    case F::carattere:
        return imp.carattere(rif(r));
    case F::oraminuti:
        // The minutes are padded to two digits: "5" gives "05" and an empty field gives "00", so
        // "12" and "5" become "12 05".
        return imp.testo(rif(r, 0)) + QChar(' ') + (QStringLiteral("00") + imp.testo(rif(r, 1))).right(2);
    }
    return {};
}

// Puts a line's value into the settings. A text is taken as it stands: the
// checks judge it. A value no field can hold (a row or option that does not
// exist, a colour out of range, a coordinate or time cut short) leaves the
// start value and returns false. An empty value is no value: never refused.
bool impostavalore(Impostazioni& imp, const RigaParametri& r, const QString& v)
{
    // Every refused case returns before any field is written, so a line that is turned down leaves
    // the record exactly as the start values set it.
    const int offset = offsetlingua();
    switch (r.forma) {
    case F::testo:
        if (!testoammesso(rif(r), v))
            return false;
        imp.impostatesto(rif(r), v);
        return true;
    case F::zona:
        // Only a zone of the system's database: a name is never a path.
        if (!v.isEmpty() && !zonanota(v))
            return false;
        imp.impostatesto(rif(r), v);
        return true;
    case F::coordinata: {
        if (v.isEmpty())
            return true;
        // "45 7 30 N" splits at its three blanks into "45", "7", "30" and the side "N"; with fewer
        // than three blanks the side stays empty and has to match a caption.
        const qsizetype a = v.indexOf(QChar(' '));
        const qsizetype b = a < 0 ? -1 : v.indexOf(QChar(' '), a + 1);
        const qsizetype c = b < 0 ? -1 : v.indexOf(QChar(' '), b + 1);
        const Rif primo("emis", r.emisfero), secondo("emis", r.emisfero + 1);
        // The letter is read whatever its case: "n" is north.
        const QString lato = c < 0 ? QString() : v.mid(c + 1);
        const auto e = [&lato, offset](Rif bottone) {
            return lato.compare(didascalia(bottone, offset), Qt::CaseInsensitive) == 0;
        };
        // The side is checked first, then all three parts, and only then are the fields written.
        if (!e(primo) && !e(secondo))
            return false;
        const QString parti[] = {v.left(a), v.mid(a + 1, b - a - 1), v.mid(b + 1, c - b - 1)};
        for (int i = 0; i < 3; ++i)
            if (!testoammesso(rif(r, i), parti[i]))
                return false;
        for (int i = 0; i < 3; ++i)
            imp.impostatesto(rif(r, i), parti[i]);
        imp.scegli(e(primo) ? primo : secondo);
        return true;
    }
    case F::lista: {
        const qsizetype i = righelista(rif(r), offset).indexOf(v);
        if (i >= 0)
            imp.impostariga(rif(r), int(i));
        // An empty value leaves the start row and is accepted; a row not in the list is refused.
        return i >= 0 || v.isEmpty();
    }
    case F::sino:
        // Any text other than the yes word counts as no, so this form never refuses.
        imp.impostaspunta(rif(r), v == testo(si) ? 1 : 0);
        return true;
    case F::opzione:
        for (int i = r.indice; i <= r.ultimo; ++i) {
            if (v == didascalia(rif(r, i), offset)) {
                imp.scegli(rif(r, i));
                return true;
            }
        }
        // The caption must match exactly, in the current language.
        return v.isEmpty();
    case F::colore: {
        // A whole number 0..16777215 and nothing else; empty is black.
        if (!solocifre(v))
            return false;
        QStringView cifre = v;
        // Leading zeros go, keeping at least one digit: "000016777215" becomes "16777215", and
        // "000" becomes "0".
        while (cifre.size() > 1 && cifre.front() == u'0')
            cifre = cifre.sliced(1);
        // More than eight digits is out of range whatever follows, which also keeps the conversion
        // from overflowing.
        const qint64 n = cifre.size() > 8 ? -1 : cifre.toLongLong();
        if (n < 0 || n > colori::bianco)
            return false;
        imp.impostacolore(rif(r), int(n));
        return true;
    }
    case F::carattere:
        imp.impostacarattere(rif(r), v);
        return true;
    case F::oraminuti: {
        if (v.isEmpty())
            return true;
        // "H MM"; an empty hour leaves "MM" alone once the line is trimmed.
        if (v.size() < 2 || (v.size() > 2 && v[v.size() - 3] != u' '))
            return false;
        // "12 05" gives hour "12" and minutes "05"; "05" alone gives an empty hour. "7" is too
        // short and "123" lacks the blank, so both are refused.
        const QString minuti = v.right(2).trimmed();
        const QString ora = v.left(std::max<qsizetype>(v.size() - 3, 0));
        if (!testoammesso(rif(r, 0), ora) || !testoammesso(rif(r, 1), minuti))
            return false;
        imp.impostatesto(rif(r, 1), minuti);
        imp.impostatesto(rif(r, 0), ora);
        return true;
    }
    }
    return true;
}

// A chosen value translated among its own line's texts; unchanged when it is
// none of them.
QString traduci(const RigaParametri& r, const QString& v, int da, int a)
{
    // The value is searched for with its blanks trimmed, but when nothing matches it is returned
    // as it came.
    const QString cercato = v.trimmed();
    switch (r.forma) {
    case F::lista: {
        const qsizetype i = righelista(rif(r), da).indexOf(cercato);
        return i >= 0 ? righelista(rif(r), a).at(i) : v;
    }
    case F::sino:
        for (int n : {si, no})
            if (cercato == testo(n, da))
                return testo(n, a);
        return v;
    case F::opzione:
        for (int i = r.indice; i <= r.ultimo; ++i)
            if (cercato == didascalia(rif(r, i), da))
                return didascalia(rif(r, i), a);
        return v;
    default:
        return v;
    }
}

}  // namespace

std::span<const RigaParametri> righeparametri() { return tabella; }

int riconoscilingua(const QStringList& righe)
{
    // A version 1.0 file carries no language line and is always Italian; a 1.1 file names its
    // language on its own line.
    if (leggivalore(righe, u"file dati: ") == QLatin1String("TAVO.EXE 1.0"))
        return italiano;
    if (leggivalore(righe, u"[") == QLatin1String("TAVO.EXE 1.1]"))
        return numerolingua(leggivalore(righe, chiavelingua));
    // The caller treats this as a file that is not one of ours.
    return nessunalingua;
}

QStringList righeimpostazioni(const Impostazioni& imp)
{
    // The header and the language line, then one line per table entry in table order.
    QStringList righe{intestazione, chiavelingua + nomelingua(lingua())};
    for (const auto& r : tabella) {
        // A line break inside a value would forge lines of its own.
        QString v = valore(imp, r);
        v.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
        righe << chiave(r, offsetlingua()) + v;
    }
    return righe;
}

QStringList applicarighe(Impostazioni& imp, const QStringList& righe)
{
    // The loading guard lasts for the whole function, and the start values go in first, so any
    // line the file lacks keeps its start value.
    const Impostazioni::Caricamento caricamento(imp);
    caricaavvio(imp);
    QStringList scartate;
    for (const auto& r : tabella) {
        const QString k = chiave(r, offsetlingua());
        if (const auto v = cercavalore(righe, k); v && !impostavalore(imp, r, *v)) {
            const auto riga = std::find_if(righe.cbegin(), righe.cend(),
                                           [&k](const QString& l) { return l.startsWith(k); });
            // The refused line is quoted as it appears in the file; when no line starts with the
            // full key (for example an empty value whose trailing blank is gone), it is rebuilt
            // from the key and value.
            scartate << (riga != righe.cend() ? *riga : k + *v);
        }
    }
    // Applying the lines counts as edits, so the changed flag is cleared only once they are all
    // in.
    imp.impostamodificato(false);
    return scartate;
}

QStringList convertirighe(const QStringList& righe, int da, int a)
{
    struct Chiavi {
        QString da, a;
    };
    std::vector<Chiavi> chiavi;
    for (const auto& r : tabella)
        chiavi.push_back({chiave(r, offsetdi(da)), chiave(r, offsetdi(a))});

    QStringList risultato;
    risultato.reserve(righe.size());
    // The first matching key wins; a line that matches no key in the source language, such as an
    // unknown or misspelt one, is copied unchanged.
    for (const QString& l : righe) {
        QString nuova = l;
        for (std::size_t i = 0; i < chiavi.size(); ++i) {
            // An empty value lost the blank after its separator when the
            // line was trimmed.
            if (l.startsWith(chiavi[i].da) || l == QStringView(chiavi[i].da).chopped(1)) {
                const QString v = l.mid(chiavi[i].da.size());
                // Only chosen and list values are translated; typed values such as names, numbers
                // and colours are carried over as they are.
                nuova = chiavi[i].a + (tabella[i].scelta || tabella[i].forma == F::lista
                                           ? traduci(tabella[i], v, offsetdi(da), offsetdi(a))
                                           : v);
                break;
            }
        }
        risultato << nuova;
    }
    return risultato;
}

Esito avvisoscartate(const QString& percorso, const QStringList& scartate)
{
    // Nothing was refused, so there is nothing to report.
    if (scartate.isEmpty())
        return {};
    return {.titolo = 255,
            .messaggio = testi::righescartate,
            .argomenti = {QDir::toNativeSeparators(percorso), scartate.join(QChar('\n'))},
            .icona = Icona::esclamazione};
}

Esito scrivifile(Impostazioni& imp, const QString& percorso)
{
    Esito esito = scrivirighe(percorso, righeimpostazioni(imp));
    // The changed flag is cleared only after a successful write; a failure leaves it set.
    if (esito)
        imp.impostamodificato(false);
    return esito;
}

QStringList guidafile()
{
    const int offset = offsetlingua();
    QStringList guida;
    for (const auto& r : tabella) {
        QString cosa;
        QStringList scelte;
        switch (r.forma) {
        case F::testo: cosa = testo(testi::formatesto); break;
        case F::coordinata: {
            cosa = testo(testi::formacoordinata);
            for (int i = 0; i < 2; ++i)
                scelte << didascalia(Rif("emis", r.emisfero + i), offset);
            break;
        }
        case F::lista:
            cosa = testo(testi::formalista);
            scelte = righelista(rif(r), offset);
            break;
        case F::sino:
            cosa = testo(testi::formalista);
            scelte << testo(si) << testo(no);
            break;
        case F::opzione:
            cosa = testo(testi::formalista);
            for (int i = r.indice; i <= r.ultimo; ++i)
                scelte << didascalia(rif(r, i), offset);
            break;
        case F::colore: cosa = testo(testi::formacolore); break;
        case F::carattere: cosa = testo(testi::formacarattere); break;
        case F::oraminuti: cosa = testo(testi::formaoraminuti); break;
        case F::zona: cosa = testo(testi::formazona); break;
        }
        // Each line's key and form description, followed by the values it accepts (list rows,
        // yes/no, captions), each indented by four blanks.
        guida << chiave(r, offset) + QStringLiteral("  # ") + cosa;
        for (const QString& v : scelte)
            guida << QStringLiteral("    ") + v;
    }
    return guida;
}

QStringList righetradotte(QStringList righe, int linguafile)
{
    // Old header, language and version lines are dropped, and a fresh header and language line in
    // the current language go on top. The lines are converted only when the file's language is
    // known and differs from the current one.
    for (const QString& k : {QStringLiteral("ABC:"), intestazione, versione10})
        righe = togliriga(std::move(righe), k);
    if (linguafile != nessunalingua && linguafile != lingua())
        righe = convertirighe(righe, linguafile, lingua());
    return QStringList{intestazione, chiavelingua + nomelingua(lingua())} + righe;
}

namespace {

// The lines of a whole file into the settings: `percorso` names it in the
// messages, and is where it is converted on disk when that is asked.
Con<Letto> applicarighelette(Impostazioni& imp, QStringList righe, const QString& percorso, Interlocutore& utente,
                             Conversione conversione)
{
    Letto letto{.lingua = riconoscilingua(righe)};
    // A file that is not recognised is refused outright; a refusal is what start-up takes as a
    // defaults file to move aside.
    if (letto.lingua == nessunalingua)
        return {{.stato = Esito::rifiutato,
                 .titolo = 255,
                 .messaggio = 337,
                 .argomenti = {QDir::toNativeSeparators(percorso)},
                 .seguito = 259,
                 .icona = Icona::stop}};

    // With no language set yet, the file's own language becomes the program's, and the lines need
    // no conversion.
    if (lingua() == nessunalingua) {
        impostalingua(letto.lingua);
    } else if (lingua() != letto.lingua) {
        const QStringList tradotte = righetradotte(righe, letto.lingua);
        if (conversione == Conversione::sudisco) {
            Esito convertito = scrivirighe(percorso, tradotte);
            if (convertito) {
                // What was written is checked again like any file read.
                auto riletto = leggirighe(percorso);
                convertito = std::move(riletto.esito);
                // A file read back in a language other than the current one counts as a failed
                // conversion.
                if (convertito && riconoscilingua(riletto.valore) != lingua())
                    convertito.stato = Esito::rifiutato;
                else
                    righe = std::move(riletto.valore);
            }
            if (!convertito) {
                // The file keeps its own words on disk (a failed write
                // leaves it whole); it is opened from the converted lines.
                const QString motivo = motivofile(convertito);
                presenta(utente, {.titolo = 242,
                                  .messaggio = testi::convertitoinmemoria,
                                  .argomenti = {QDir::toNativeSeparators(percorso),
                                                motivo.isEmpty() ? testo(255) : motivo},
                                  .icona = Icona::esclamazione});
                // Whatever failed, the document still opens from the translated lines.
                righe = tradotte;
            }
        } else {
            righe = tradotte;
        }
    }
    letto.scartate = applicarighe(imp, righe);
    return {{}, std::move(letto)};
}

}  // namespace

Con<Letto> leggifile(Impostazioni& imp, const QString& percorso, Interlocutore& utente, Conversione conversione)
{
    auto [esito, righe] = leggirighe(percorso);
    // A file that cannot be read is reported as it is, without touching the settings.
    if (!esito)
        return {std::move(esito)};
    return applicarighelette(imp, std::move(righe), percorso, utente, conversione);
}

Con<Letto> applicadati(Impostazioni& imp, QByteArrayView dati, const QString& nome, Interlocutore& utente)
{
    // Bytes given directly are always converted in memory only; `nome` just names them in
    // messages.
    return applicarighelette(imp, decodificarighe(dati), nome, utente, Conversione::inmemoria);
}

}  // namespace tavo
