/*
 * Tests the settings data file end to end. Records are filled with start values by caricaavvio, or
 * with every saved field changed by cambiatutto, then written by scrivifile into one
 * QTemporaryDir. They are checked as exact bytes, as the lines righeimpostazioni gives, and field
 * by field after leggifile or applicarighe has read them back. Conversion between languages is
 * checked in memory through convertirighe and on disk, where a file read in another language is
 * rewritten. An InterlocutoreRegistrato collects what presenta would show, so each test can assert
 * the title, icon and text the user gets. The current language set by impostalingua is global
 * state: init puts it back to Italian before every test function and data row, and tests that
 * switch it do so between calls whose output depends on it.
 */
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/filedati.h"
#include "files/predefiniti.h"
#include "resources/testi.h"

using namespace tavo;

namespace {

// Returns the whole content, or the marker "<missing>" when the file cannot be opened, so an
// unreadable file never compares equal to an empty one; come gives the same marker for an absent
// path.
QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What a path holds: a regular file's bytes, or what kind of thing it is
// (without opening it: a FIFO would block).
QByteArray come(const QString& percorso)
{
    const QFileInfo info(percorso);
    // The link test comes before any other because QFileInfo follows links for isDir, exists and
    // isFile; this way a link to a device, as guasti makes, is shown by its target path instead of
    // being classed by what it points to.
    if (info.isSymLink())
        return "<link to " + QFile::encodeName(info.symLinkTarget()) + '>';
    if (info.isDir())
        return "<folder>";
    // Tested after the link check, so a dangling link is reported as a link rather than as
    // missing.
    if (!info.exists())
        return "<missing>";
    // Only a regular file is opened and read; anything else that exists, such as a FIFO or a
    // device, becomes "<special>".
    return info.isFile() ? leggi(percorso) : QByteArray("<special>");
}

// Runs `azione` with the file size limit at 1 KiB and its signal ignored, so
// that a write past it fails (as on a nearly full disk) instead of ending
// the test; the limit binds only while `azione` runs.
template <typename F>
auto conlimitefile(F azione)
{
    // The old limits are saved whole so that the hard limit stays as it was; only the soft limit
    // is lowered, which an unprivileged process may do.
    rlimit vecchio{};
    getrlimit(RLIMIT_FSIZE, &vecchio);
    rlimit basso = vecchio;
    basso.rlim_cur = 1024;
    // The signal is ignored before the limit is lowered, so no write can meet the low limit while
    // SIGXFSZ would still end the process; with the signal ignored, the write fails with EFBIG,
    // whose system text the tests expect as "File too large".
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    // Success is only noted here: the action runs either way, and the old limit and handler are
    // put back before qFatal; failing hard then matters because a run without the limit would not
    // show what the caller asserts.
    const bool limitato = setrlimit(RLIMIT_FSIZE, &basso) == 0;
    // Called exactly once; its result type, such as Esito, is deduced and handed back unchanged.
    auto risultato = azione();
    // Restored in reverse order: the limit goes back up before the handler does, so there is no
    // moment with both the low limit and the signal's default action.
    setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, segnale);
    if (!limitato)
        qFatal("the file size limit could not be set");
    return risultato;
}

// An outcome shown as the windows show it, then handed back.
Esito mostra(Esito esito, Interlocutore& utente)
{
    // The outcome is shown first and returned unchanged, so a call like mostra(scrivifile(...),
    // utente) records the message and still leaves the result for the test's own checks.
    presenta(utente, esito);
    return esito;
}
// The overload for a read: only its esito member is shown, while the whole value, including what
// was read, goes back to the caller for structured bindings such as [esito, letto].
Con<Letto> mostra(Con<Letto> letto, Interlocutore& utente)
{
    presenta(utente, letto.esito);
    return letto;
}

void scrivi(const QString& percorso, const QByteArray& dati)
{
    QFile f(percorso);
    // Truncate drops whatever an earlier row left at the same path, so the file ends up holding
    // exactly dati.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the count written with the size catches a short write that would leave a fixture
    // cut off.
    QCOMPARE(f.write(dati), dati.size());
}

// Any field's value as text, so that whole records compare field by field.
QString valorecampo(const Impostazioni& imp, int id)
{
    // Each value becomes text according to the type its descriptor gives, so a list row, an option
    // choice, a check and a colour compare the same way as free text; a white background, for
    // instance, comes out as "16777215", the form the valori rows expect.
    switch (Impostazioni::descrizione(id).tipo) {
    case Tipo::testo: return imp.testo(id);
    case Tipo::lista: return QString::number(imp.riga(id));
    case Tipo::opzione: return QString::number(imp.scelto(id));
    case Tipo::spunta: return QString::number(imp.spunta(id));
    case Tipo::colore: return QString::number(imp.colore(id));
    case Tipo::carattere: return imp.carattere(id);
    }
    // Reached only for a type outside the six cases above, and gives an empty string.
    return {};
}

QString nomecampo(int id)
{
    const auto& d = Impostazioni::descrizione(id);
    // Builds "name(index)" for failure messages, for example "latitudine(0)"; fromLatin1 gets both
    // pointer and size, so exactly size() characters are taken and no terminator is needed.
    return QString::fromLatin1(d.nome.data(), qsizetype(d.nome.size())) + '(' + QString::number(d.indice) + ')';
}

// Every saved field with a value other than its start value (the main
// frequencies stay on the rows that keep their secondary lists free).
void cambiatutto(Impostazioni& imp)
{
    // Starting from the start values makes each change a known step away from them, which the
    // check at the end measures against a fresh start record.
    caricaavvio(imp);
    const auto campi = Impostazioni::campi();
    for (int id = 0; id < int(campi.size()); ++id) {
        const auto& d = campi[std::size_t(id)];
        // Unsaved fields are not in the file, so a change to them could not survive a round trip;
        // confronta skips them as well.
        if (!d.salvato)
            continue;
        switch (d.tipo) {
        case Tipo::testo:
            // Number-only texts get 10 + id % 80, from 10 to 89 (id 85 gives 15). The zone field
            // gets a zone name, and other texts get a value with characters outside ASCII, so that
            // encoding is exercised. QVERIFY requires every text to be accepted.
            QVERIFY(imp.impostatesto(id, d.cifre           ? QString::number(10 + id % 80)
                                         : d.nome == "zona" ? QStringLiteral("America/St_Johns")
                                                            : QStringLiteral("Citt\u00e0 \u2014 34\u00b0 S")));
            break;
        case Tipo::lista:
            // A step of 1 + id % (n - 1) lies between 1 and n - 1, so for n of 2 or more the new
            // row, taken modulo n, differs from the start row; with n = 4 and id = 10 the step is
            // 2 and row 0 becomes 2. The main frequencies of cuof and giornif (index 0) keep their
            // start row, and only their secondary lists (index 1) move, to row 3.
            if (d.nome != "cuof" && d.nome != "giornif") {
                const int n = int(imp.righe(id).size());
                QVERIFY(imp.impostariga(id, (imp.riga(id) + 1 + id % (n - 1)) % n));
            } else if (d.indice == 1) {
                QVERIFY(imp.impostariga(id, 3));
            }
            break;
        // Flips a check that holds 0 or 1: 1 becomes 0 and 0 becomes 1.
        case Tipo::spunta: imp.impostaspunta(id, 1 - imp.spunta(id)); break;
        // The product is masked to 24 bits so it stays within 0 to 0xFFFFFF, the largest colour
        // the valori rows accept; id 0 gives 0x010203 × 7 = 0x070E15.
        case Tipo::colore: imp.impostacolore(id, (0x010203 * (id + 7)) & 0xFFFFFF); break;
        case Tipo::carattere:
            // Putting the id in the size position makes each font field's value differ from the
            // others and from the start fonts.
            imp.impostacarattere(id, QStringLiteral("Liberation Serif, %1, bold").arg(id));
            break;
        // An option is one choice spread over several ids, so options are set by name after the
        // loop rather than id by id.
        case Tipo::opzione: break;
        }
    }
    // Going by the valori rows, "emis" 1 is the choice a southern latitude makes and "emis" 3 the
    // one a western longitude makes, so both coordinates move to the other hemisphere.
    imp.scegli({"emis", 1});
    imp.scegli({"emis", 3});
    imp.scegli({"estensione", 2});
    imp.scegli({"posiz", 2});
    imp.scegli({"mesesu", 1});
    imp.scegli({"posizleg", 1});  // "right" in English, like the right margin's word

    // A fresh start record is the reference. Every saved field except options and the two main
    // frequencies must now differ from it, or a reader that skipped that field would still pass
    // confronta. A failure message names the field.
    Impostazioni avvio;
    caricaavvio(avvio);
    for (int id = 0; id < int(campi.size()); ++id) {
        const auto& d = campi[std::size_t(id)];
        const bool principale = (d.nome == "cuof" || d.nome == "giornif") && d.indice == 0;
        if (d.salvato && !principale && d.tipo != Tipo::opzione)
            QVERIFY2(valorecampo(imp, id) != valorecampo(avvio, id), qPrintable(nomecampo(id)));
    }
}

// Compares saved fields only, in id order; a mismatch reads "name(index): first / second", so the
// wrong value is shown next to the expected one.
void confronta(const Impostazioni& a, const Impostazioni& b)
{
    const auto campi = Impostazioni::campi();
    for (int id = 0; id < int(campi.size()); ++id)
        if (campi[std::size_t(id)].salvato)
            QVERIFY2(valorecampo(a, id) == valorecampo(b, id),
                     qPrintable(nomecampo(id) + ": " + valorecampo(a, id) + " / " + valorecampo(b, id)));
}

QByteArray crlf(const char* righe)
{
    // Turns every "\n" into "\r\n", the line ending of the writer's files, so "a\nb\n" becomes
    // "a\r\nb\r\n"; input must use bare "\n", or each existing "\r\n" would gain a second "\r".
    return QByteArray(righe).replace("\n", "\r\n");
}

}  // namespace

// One temporary folder serves every test and data row, and rows reuse file names in it, so tests
// that care what a path held clear it or write it anew first.
class TestFileDati : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    // Joins a name onto the temporary folder; a name such as "manca/x.nrd" refers to a subfolder
    // that is not created.
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

private slots:
    void initTestCase()
    {
        // Test mode sends the QStandardPaths writable locations to test folders, so the default
        // file that preparapredefiniti places under AppConfigLocation is kept apart from the
        // user's own; it must be on before any path is asked for.
        QStandardPaths::setTestModeEnabled(true);
        // Every path the tests use comes from this folder, so nothing can run without it.
        QVERIFY(cartella.isValid());
    }
    // Runs before each test function and each data row, so a language switched by one test does
    // not carry into the next.
    void init() { impostalingua(italiano); }

    // Writes start values in Italian and checks only the first 17 lines; the English test below
    // checks a whole file.
    void inizioinitaliano()
    {
        Impostazioni imp;
        caricaavvio(imp);
        InterlocutoreRegistrato utente;
        const QString p = percorso("avvio.nrd");
        QVERIFY(scrivifile(imp, p).riuscito());
        QVERIFY(!imp.modificato());
        // Free values follow "=" and list or option rows follow ":"; colour lines carry two spaces
        // after "=".
        const QByteArray atteso = crlf(
            "[TAVO.EXE 1.1]\n"
            "ABC: italiano\n"
            "localit\xE0= Venezia - San Marco\n"
            "latitudine= 45 26 15 N\n"
            "longitudine= 12 20 7 E\n"
            "GMT= +01.00\n"
            "zona= \n"
            "goniometro: bussola\n"
            "solo indici: no\n"
            "ingombro goniometro: necessario e sufficiente (min. 90\xB0 E e 90\xB0 W)\n"
            "colore sfondo=  16777215\n"
            "carattere Nord= Arial, 12\n"
            "colore carattere Nord=  255\n"
            "spessore linea Nord: continua - 2 punti\n"
            "ora iniziale= 6\n"
            "ora finale= 18\n"
            "posizione numeri ore: interni\n");
        QCOMPARE(leggi(p).left(atteso.size()), atteso);
    }

    void interoininglese()
    {
        impostalingua(inglese);
        Impostazioni imp;
        caricaavvio(imp);
        InterlocutoreRegistrato utente;
        const QString p = percorso("start.nrd");
        QVERIFY(scrivifile(imp, p).riuscito());
        // The whole file is compared byte for byte: 60 lines, each ending in "\r\n", the last one
        // included.
        QCOMPARE(leggi(p), crlf("[TAVO.EXE 1.1]\n"
                                "ABC: english\n"
                                "place= Venezia - San Marco\n"
                                "latitude= 45 26 15 N\n"
                                "longitude= 12 20 7 E\n"
                                "GMT= +01.00\n"
                                "zone= \n"
                                "goniometer: solar compass\n"
                                "needles only: no\n"
                                "goniometer encumbrance: necessary and sufficient (min. 90\xB0 E and 90\xB0 W)\n"
                                "backcolour=  16777215\n"
                                "North font= Arial, 12\n"
                                "North font colour=  255\n"
                                "North line thickness: solid - 2 pt\n"
                                "ending hour= 6\n"
                                "starting hour= 18\n"
                                "numbers position related to hours: inner\n"
                                "main hour lines frequency: every hour\n"
                                "main hour lines number: roman (24, IV)\n"
                                "main hour lines thickness: solid - 2 pt\n"
                                "main hour lines colour=  16711680\n"
                                "hour font= Arial, 10\n"
                                "main hour font colour=  16711680\n"
                                "fractional hour lines frequency: none\n"
                                "number on fractional hour lines: none\n"
                                "fractional hour lines thickness: solid - 1 pt\n"
                                "fractional hour lines colour=  16711680\n"
                                "minutes font colour=  16711680\n"
                                "daytime lines thickness: solid - 3 pt\n"
                                "daytime lines colour=  33023\n"
                                "main declination lines frequency: every month\n"
                                "numbers related to months: initial letter\n"
                                "main declination lines thickness: solid - 2 pt\n"
                                "main declination lines colour=  65280\n"
                                "fractional declination lines frequency: none\n"
                                "fractional declination lines thickness: solid - 1 pt\n"
                                "fractional declination lines colour=  65280\n"
                                "month font= Arial, 10\n"
                                "month font colour=  33023\n"
                                "hour related to months printing position= 11 30\n"
                                "automatic month font size: yes\n"
                                "starting month for inner circle: january\n"
                                "succession of months: from inner circle\n"
                                "top border= 15\n"
                                "bottom border= 15\n"
                                "right border= 15\n"
                                "left border= 15\n"
                                "vertical centered: yes\n"
                                "horizontal centered: yes\n"
                                "size percent of inner circle= 40\n"
                                "size percent of outer circle= 95\n"
                                "put type of solar compass in the notes: yes\n"
                                "put place in the notes: yes\n"
                                "put latitude in the notes: yes\n"
                                "put longitude in the notes: yes\n"
                                "put GMT in the notes: yes\n"
                                "put date in the notes: yes\n"
                                "position of notes: left\n"
                                "notes font= Arial, 10\n"
                                "notes font colour=  16711680\n"));
    }

    // Free values as the file shows them: numbers without leading zeros,
    // two-digit minutes, empty minutes of a coordinate as 0.
    void formevalori()
    {
        // Each edit aims at one written form: degrees "07", empty minutes, minutes "5" of the
        // months hour, and row -1 for the North line thickness, which leaves that list with no
        // row.
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto({"latitudine", 0}, QStringLiteral("07")));
        QVERIFY(imp.impostatesto({"latitudine", 1}, QString()));
        QVERIFY(imp.impostatesto({"posmesi", 1}, QStringLiteral("5")));
        QVERIFY(imp.impostariga("spesnord", -1));
        // righeimpostazioni lists the lines without writing a file. Counting the header as 0,
        // index 3 is the latitude, 13 the North line thickness and 39 the months hour. Traced:
        // "07", empty minutes and the start seconds 15 give "7 0 15 N", and minutes "5" after the
        // start hour 11 give "11 05".
        const QStringList righe = righeimpostazioni(imp);
        QCOMPARE(righe.size(), 60);
        QCOMPARE(righe[3], QStringLiteral("latitudine= 7 0 15 N"));
        QCOMPARE(righe[13], QStringLiteral("spessore linea Nord: "));
        QCOMPARE(righe[39], QStringLiteral("ora corrispondente alla posizione di stampa dei mesi= 11 05"));
    }

    // The degrees box as the latitude line writes it: the number the text
    // starts with, worked on its digits, so that a value of any length is
    // written back as it was read.
    void gradiscritti_data()
    {
        // Leading zeros drop ("07" to "7", "000" to "0"), and an empty or non-numeric text shows
        // "0". A fraction loses its trailing zeros ("12.50" to "12.5"), letters after the number
        // are cut ("5abc" to "5") and "-0" becomes "0". The 40-digit row and the row of 20 nines
        // go past any 64-bit integer (1.8 × 10^19 at most), so a trip through a fixed-size integer
        // could not give them back.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("scritto");
        QTest::newRow("zero iniziale") << "07" << "7";
        QTest::newRow("soli zeri") << "000" << "0";
        QTest::newRow("vuoto") << "" << "0";
        QTest::newRow("quaranta cifre") << "2222222222222222222222222222222222222245"
                                        << "2222222222222222222222222222222222222245";
        QTest::newRow("zeri e venti cifre") << "0099999999999999999999" << "99999999999999999999";
        QTest::newRow("frazione") << "12.50" << "12.5";
        QTest::newRow("lettere dopo il numero") << "5abc" << "5";
        QTest::newRow("nessun numero") << "abc" << "0";
        QTest::newRow("meno zero") << "-0" << "0";
    }
    // Sets the degrees with the language in English and checks the latitude line at index 3.
    void gradiscritti()
    {
        QFETCH(QString, testo);
        QFETCH(QString, scritto);
        impostalingua(inglese);
        Impostazioni imp;
        caricaavvio(imp);
        // The box accepts each of these texts as it stands; only the written form is changed.
        QVERIFY(imp.impostatesto({"latitudine", 0}, testo));
        const QStringList righe = righeimpostazioni(imp);
        QCOMPARE(righe[3], QStringLiteral("latitude= %1 26 15 N").arg(scritto));
        // Read and written again, a line of digits stays as it is.
        if (!std::ranges::all_of(testo, [](QChar c) { return c.isDigit(); }))
            return;
        // Only digit-only texts reach here, the empty one included, since all_of holds on no
        // characters. The written lines are read into a fresh record, nothing may be refused, and
        // the rewrite must give the same 60 lines: "" is written as "0", read as "0" and written
        // as "0" again.
        Impostazioni riletto;
        QVERIFY(applicarighe(riletto, righe).isEmpty());
        QCOMPARE(righeimpostazioni(riletto), righe);
    }

    // Each row runs the round trip in one language, carried as an int and handed to impostalingua.
    void andataritorno_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::newRow("italiano") << int(italiano);
        QTest::newRow("english") << int(inglese);
    }
    void andataritorno()
    {
        QFETCH(int, lingua);
        impostalingua(lingua);
        // cambiatutto moves every saved field off its start value, so a field the reader left at
        // its start value would show up in confronta.
        Impostazioni scritte;
        cambiatutto(scritte);
        InterlocutoreRegistrato utente;
        const QString p = percorso("andata.nrd");
        QVERIFY(scrivifile(scritte, p).riuscito());
        const QByteArray prima = leggi(p);

        Impostazioni lette;
        caricaavvio(lette);
        // The record is marked modified before the read, so the later check shows that a
        // successful read clears the flag, not that it was clear already.
        lette.segnamodificato();
        // letto.lingua reports the file's own language, here the same as the current one, which is
        // why no rewrite on disk is expected.
        const auto [esito, letto] = leggifile(lette, p, utente);
        QVERIFY(esito.riuscito());
        QCOMPARE(letto.lingua, lingua);
        QVERIFY(!lette.modificato());
        confronta(scritte, lette);
        QCOMPARE(leggi(p), prima);  // same language: untouched on disk
        // A successful read in the current language gives the user no message at all.
        QVERIFY(utente.voci.isEmpty());
    }

    // Every row of every list and every option, Italian to English and back:
    // the English lines are exactly what the writer gives in English, and the
    // Italian ones come back unchanged.
    void conversione_data()
    {
        // One row for each value a line can take: each row of a list, no and yes for a check,
        // options 0 to r.ultimo, and the two hemispheres of a coordinate. Free-value forms get 0
        // rows. An option line with ultimo 2, for instance, yields rows 0, 1 and 2.
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("valore");
        // Used only to ask how many rows each list has.
        Impostazioni imp;
        const auto tabella = righeparametri();
        for (int i = 0; i < int(tabella.size()); ++i) {
            const auto& r = tabella[std::size_t(i)];
            const int n = r.forma == Forma::lista ? int(imp.righe(Rif(Impostazioni::id(r.campo, r.indice))).size())
                          : r.forma == Forma::sino ? 2
                          : r.forma == Forma::opzione ? r.ultimo + 1
                          : r.forma == Forma::coordinata ? 2
                                                         : 0;
            // Row names read "campo(indice) value"; the data holds the table index i rather than
            // the entry, and conversione looks the entry up again.
            for (int v = 0; v < n; ++v)
                QTest::addRow("%s(%d) %d", r.campo, r.indice, v) << i << v;
        }
    }
    void conversione()
    {
        QFETCH(int, riga);
        QFETCH(int, valore);
        const auto& r = righeparametri()[std::size_t(riga)];
        Impostazioni imp;
        caricaavvio(imp);
        // Setting "7" makes the record hold what reading its own line gives back, so confronta
        // after a round trip compares like with like.
        QVERIFY(imp.impostatesto({"longitudine", 2}, QStringLiteral("7")));  // "07" is written as 7
        // Only coordinate rows reach the default branch, since other forms get no data rows. It
        // picks "emis" r.emisfero + valore, so with r.emisfero 0, value 1 picks "emis" 1, the
        // southern choice.
        const auto imposta = [&](Impostazioni& s) {
            switch (r.forma) {
            case Forma::lista: QVERIFY(s.impostariga(Rif(Impostazioni::id(r.campo, r.indice)), valore)); break;
            case Forma::sino: s.impostaspunta(Rif(Impostazioni::id(r.campo, r.indice)), valore); break;
            case Forma::opzione: s.scegli(Rif(Impostazioni::id(r.campo, valore))); break;
            default: s.scegli(Rif("emis", r.emisfero + valore)); break;
            }
        };
        imposta(imp);
        // Written while the language is still Italian; only after impostalingua(inglese) does
        // righeimpostazioni give English, so one record yields both lists.
        const QStringList italiane = righeimpostazioni(imp);
        const QStringList inglesi = convertirighe(italiane, italiano, inglese);
        impostalingua(inglese);
        // mid(2) leaves out the header and the language line, so every setting line from the
        // converter is matched against what the writer gives in English.
        QCOMPARE(inglesi.mid(2), righeimpostazioni(imp).mid(2));

        Impostazioni lette;
        // The lines are read into a default record, so every value must come from the lines
        // themselves for confronta to pass.
        applicarighe(lette, inglesi);
        confronta(imp, lette);
        // Converting back must restore the Italian lines exactly, the language line included.
        QCOMPARE(convertirighe(inglesi, inglese, italiano), italiane);

        // Through French as well: Italian, French, English, Italian, each
        // step exactly what the writer gives in that language.
        const QStringList francesi = convertirighe(italiane, italiano, francese);
        // The French lines must match what the writer gives in French, and reading them must
        // refuse no line.
        impostalingua(francese);
        QCOMPARE(francesi.mid(2), righeimpostazioni(imp).mid(2));
        Impostazioni francese_;
        QVERIFY(applicarighe(francese_, francesi).isEmpty());
        confronta(imp, francese_);
        // French to English must equal the direct Italian-to-English result, and English back to
        // Italian closes the loop on the original lines.
        QCOMPARE(convertirighe(francesi, francese, inglese), inglesi);
        QCOMPARE(convertirighe(convertirighe(francesi, francese, inglese), inglese, italiano), italiane);
    }

    // An English file opened in Italian is rewritten in Italian on disk;
    // opened again in English it comes back byte for byte.
    void conversionesudisco()
    {
        // The English file is written with every saved field changed, so the rewrite on disk has
        // to carry all of them.
        impostalingua(inglese);
        Impostazioni scritte;
        cambiatutto(scritte);
        InterlocutoreRegistrato utente;
        const QString p = percorso("english.nrd");
        QVERIFY(scrivifile(scritte, p).riuscito());
        const QByteArray inglese_ = leggi(p);

        impostalingua(italiano);
        Impostazioni lette;
        // Read while the language is Italian: the value reports the file's language, English, and
        // the file is expected to be rewritten on disk in Italian.
        QCOMPARE(leggifile(lette, p, utente).valore.lingua, int(inglese));
        confronta(scritte, lette);
        QVERIFY(leggi(p).startsWith("[TAVO.EXE 1.1]\r\nABC: italiano\r\nlocalit\xE0= "));
        // cambiatutto chose option 1 of "posizleg", so this line shows that the rewrite converts
        // chosen values and not only labels.
        QVERIFY(leggi(p).contains("\r\nposizione della legenda: destra\r\n"));

        impostalingua(inglese);
        Impostazioni ancora;
        QVERIFY(leggifile(ancora, p, utente).esito.riuscito());
        confronta(scritte, ancora);
        // Read again in English, the file is rewritten once more and must match the first English
        // write byte for byte.
        QCOMPARE(leggi(p), inglese_);
        QVERIFY(utente.voci.isEmpty());
    }

    // Opened in the windows, a file that cannot be rewritten in the current
    // language (here: a file size limit) is converted in memory and opened
    // all the same, the user is told, and the file keeps its words; the
    // command line's reading never writes at all.
    void conversionenonscrivibile()
    {
        // The file written here is well over 1 KiB, so a rewrite under conlimitefile cannot
        // complete.
        impostalingua(inglese);
        Impostazioni scritte;
        cambiatutto(scritte);
        InterlocutoreRegistrato utente;
        const QString p = percorso("nonscrivibile.nrd");
        QVERIFY(scrivifile(scritte, p).riuscito());
        const QByteArray inglese_ = leggi(p);

        impostalingua(italiano);
        Impostazioni lette;
        // Only the read runs under the limit; the limit binds writes, so only the Italian rewrite
        // is stopped.
        const Esito esito = conlimitefile([&] { return leggifile(lette, p, utente).esito; });
        QVERIFY(esito.riuscito());
        confronta(scritte, lette);
        // Converted in memory, the record holds the file's settings and is not marked modified,
        // although the file keeps its English words.
        QVERIFY(!lette.modificato());
        QCOMPARE(leggi(p), inglese_);
        // One message, made of the convertitoinmemoria text with the native path and the system's
        // reason filled in.
        QCOMPARE(utente.testi(), QStringList{testo(testi::convertitoinmemoria)
                                                 .arg(QDir::toNativeSeparators(p), QStringLiteral("File too large"))});

        Impostazioni inmemoria;
        InterlocutoreRegistrato zitto;
        // No size limit here: with Conversione::inmemoria the file still keeps its English bytes,
        // and no message is given.
        QVERIFY(leggifile(inmemoria, p, zitto, Conversione::inmemoria).esito.riuscito());
        confronta(scritte, inmemoria);
        QCOMPARE(leggi(p), inglese_);
        QVERIFY(zitto.voci.isEmpty());
    }

    // Lines that are no setting lines, and chosen values that belong to no
    // row, pass through a conversion unchanged (the value keeps its line).
    void conversionealtrerighe()
    {
        // Traced line by line: "GMT= -03.30" has the same label in both languages, and "nota
        // libera" has no separator. ":" and "@" are only signs. "sundial" is no row, so it stays
        // while its label is translated. The value "none: left" stays whole despite its own colon.
        // Empty values gain the space after the sign.
        const QStringList righe{QStringLiteral("GMT= -03.30"), QStringLiteral("nota libera"),
                                QStringLiteral(":"), QStringLiteral("@"),
                                QStringLiteral("goniometer: sundial"),
                                QStringLiteral("place= none: left"), QStringLiteral("place="),
                                QStringLiteral("position of notes:")};
        QCOMPARE(convertirighe(righe, inglese, italiano),
                 (QStringList{QStringLiteral("GMT= -03.30"), QStringLiteral("nota libera"),
                              QStringLiteral(":"), QStringLiteral("@"),
                              QStringLiteral("goniometro: sundial"),
                              QStringLiteral("localit\u00e0= none: left"), QStringLiteral("localit\u00e0= "),
                              QStringLiteral("posizione della legenda: ")}));
    }

    // leggivalore takes the first line that starts with the prefix, matching case, and trims the
    // value's ends: "place=  a@b  c " gives "a@b  c", and "ABC: " gives "english", not "italiano".
    void archivio()
    {
        const QStringList righe{QStringLiteral("ABC: english"), QStringLiteral("ABC: italiano"),
                                QStringLiteral("place=  a@b  c "), QStringLiteral("Place= maiuscolo"),
                                QStringLiteral("@")};
        QCOMPARE(leggivalore(righe, u"ABC: "), QStringLiteral("english"));
        QCOMPARE(leggivalore(righe, u"place= "), QStringLiteral("a@b  c"));
        QCOMPARE(leggivalore(righe, u"PLACE= "), QString());
        // cercavalore tells an absent prefix (no value) apart from a line that is present with an
        // empty value, as the "@" line shows.
        QVERIFY(!cercavalore(righe, u"luogo").has_value());
        QCOMPARE(cercavalore(righe, u"@").value_or(QStringLiteral("assente")), QString());
        // togliriga removes only the first line with the prefix: five lines become four, with the
        // second ABC line now first; a prefix that matches nothing leaves the list unchanged.
        const QStringList senza = togliriga(righe, u"ABC:");
        QCOMPARE(senza.size(), 4);
        QCOMPARE(senza.first(), QStringLiteral("ABC: italiano"));
        QCOMPARE(togliriga(righe, u"nessuna"), righe);
    }

    // A nonzero lingua is the number the read should report; in these rows version 1.0 files give
    // 1 and English files 2. luogo is the place after the read, the placeholder when the file is
    // refused.
    void riconoscimento_data()
    {
        QTest::addColumn<int>("corrente");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<int>("lingua");  // 0: refused
        QTest::addColumn<QString>("luogo");
        // Matches the text riconoscimento puts in the place field before reading, so a refused
        // file must leave that text in place.
        const QString segnaposto = QStringLiteral("segnaposto");
        QTest::newRow("versione 1.0") << int(italiano)
                                      << crlf("file dati: TAVO.EXE 1.0\nlocalit\xE0= Roma\n") << 1
                                      << "Roma";
        QTest::newRow("versione 1.0 letta in inglese")
            << int(inglese) << crlf("file dati: TAVO.EXE 1.0\nlocalit\xE0= Roma\n") << 1 << "Roma";
        // A header may come after other lines, but a first line that starts with "[" and is not
        // the header is refused, as a row below shows.
        QTest::newRow("intestazione dopo altre righe")
            << int(inglese) << crlf("nota\n[TAVO.EXE 1.1]\nABC: english\nplace= Roma\n") << 2 << "Roma";
        // Lines of signs only are skipped. With no place line, the place comes back as its start
        // value and not as the placeholder, so a successful read fills in the fields the file
        // lacks.
        QTest::newRow("righe di soli @ e :")
            << int(inglese) << crlf("[TAVO.EXE 1.1]\nABC: english\n@\n:\n= \n: \n@@:\n") << 2
            << "Venezia - San Marco";
        // Bare "\n" and no final line end: the last line "place= R" is still read.
        QTest::newRow("senza fine riga") << int(inglese) << QByteArray("[TAVO.EXE 1.1]\nABC: english\nplace= R")
                                         << 2 << "R";
        QTest::newRow("versione sconosciuta") << int(italiano) << crlf("[TAVO.EXE 1.2]\nABC: italiano\n") << 0
                                              << segnaposto;
        QTest::newRow("lingua sconosciuta") << int(italiano) << crlf("[TAVO.EXE 1.1]\nABC: deutsch\n") << 0
                                            << segnaposto;
        QTest::newRow("lingua in maiuscolo") << int(italiano) << crlf("[TAVO.EXE 1.1]\nABC: English\n") << 0
                                             << segnaposto;
        QTest::newRow("senza riga lingua") << int(italiano) << crlf("[TAVO.EXE 1.1]\nlocalit\xE0= Roma\n") << 0
                                           << segnaposto;
        QTest::newRow("prima riga [ non intestazione")
            << int(inglese) << crlf("[sezione]\n[TAVO.EXE 1.1]\nABC: english\n") << 0 << segnaposto;
        QTest::newRow("vuoto") << int(inglese) << QByteArray() << 0 << segnaposto;
        QTest::newRow("solo @ e :") << int(inglese) << crlf("@\n:\n@@@\n:::\n") << 0 << segnaposto;
        // 4096 bytes of i × 37 mod 256: since 37 is odd, every 256 consecutive i give each byte
        // value once, 16 times over; i = 7 gives 259 mod 256 = 3.
        QByteArray binario;
        for (int i = 0; i < 4096; ++i)
            binario += char(i * 37 % 256);
        QTest::newRow("binario") << int(inglese) << binario << 0 << segnaposto;
    }
    void riconoscimento()
    {
        QFETCH(int, corrente);
        QFETCH(QByteArray, contenuto);
        QFETCH(int, lingua);
        QFETCH(QString, luogo);
        // Set before the read, because a file read in another language is rewritten in the current
        // one, as the startsWith check below relies on.
        impostalingua(corrente);
        const QString p = percorso("riconosci.nrd");
        scrivi(p, contenuto);
        Impostazioni imp;
        caricaavvio(imp);
        // Setting the placeholder also marks the record modified, a flag that a successful read
        // must clear and a refusal must leave.
        imp.impostatesto("luogo", QStringLiteral("segnaposto"));
        InterlocutoreRegistrato utente;

        const auto [esito, letto] = mostra(leggifile(imp, p, utente), utente);
        QCOMPARE(imp.testo("luogo"), luogo);
        if (lingua) {
            QVERIFY(esito.riuscito());
            QCOMPARE(letto.lingua, lingua);
            QVERIFY(!imp.modificato());
            QVERIFY(utente.voci.isEmpty());
            // A file whose language differs from the current one is rewritten; the rows that get
            // here read in English, so the file must now begin with the English header lines.
            if (lingua != corrente)
                QVERIFY(leggi(p).startsWith("[TAVO.EXE 1.1]\r\nABC: english\r\nplace= "));
            return;
        }
        // A refusal leaves the record and the file as they were and gives one stop message: text
        // 337 with the native path inserted, "\r\n", then text 259.
        QCOMPARE(esito.stato, Esito::rifiutato);
        QVERIFY(imp.modificato());
        QCOMPARE(leggi(p), contenuto);
        QCOMPARE(utente.voci.size(), 1);
        QCOMPARE(utente.voci[0].titolo, testo(255));
        QCOMPARE(utente.voci[0].icona, Icona::stop);
        QCOMPARE(utente.voci[0].testo,
                 inseriscinome(testo(337), QDir::toNativeSeparators(p)) + "\r\n" + testo(259));
    }

    // While no language is set (the start-up) a foreign file is refused
    // without a word and left for the start-up to move aside; a valid one
    // gives the language.
    void avvio()
    {
        // One interlocutor serves both reads, so the final empty check shows that the refusal gave
        // no message either.
        InterlocutoreRegistrato utente;
        const QString p = percorso("avvio.ini");
        scrivi(p, crlf("[TAVO.EXE 1.1]\nABC: klingon\n"));
        impostalingua(nessunalingua);
        Impostazioni imp;
        QCOMPARE(leggifile(imp, p, utente).esito.stato, Esito::rifiutato);
        // The refused file stays where it is.
        QVERIFY(QFile::exists(p));
        // A refused file sets no language; the valid file below sets English.
        QCOMPARE(lingua(), int(nessunalingua));

        scrivi(p, crlf("[TAVO.EXE 1.1]\nABC: english\nplace= Roma\n"));
        QVERIFY(leggifile(imp, p, utente).esito.riuscito());
        QCOMPARE(lingua(), int(inglese));
        QCOMPARE(imp.testo("luogo"), QStringLiteral("Roma"));
        QVERIFY(utente.voci.isEmpty());
    }

    // Smallest fixtures for what a file may hold wrong; each names one field
    // and its value after reading (start values unless the line says else),
    // and whether the reader reports the line as not taken. Text values are
    // taken as they stand, for the checks to judge.
    void valori_data()
    {
        // Each row writes the header, the English language line and its own lines. campo and
        // indice name the field to check, with -1 for a field named without an index; atteso is
        // its value as valorecampo text, and scartata says whether the last fixture line must be
        // the only refused one.
        QTest::addColumn<QByteArray>("righe");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<bool>("scartata");
        // With no line for a field, the read gives its start value: white for the background, the
        // start place, the start font and a set check.
        QTest::newRow("riga mancante: colore") << QByteArray() << "colsfondo" << -1 << "16777215" << false;
        QTest::newRow("riga mancante: testo") << QByteArray() << "luogo" << -1 << "Venezia - San Marco" << false;
        QTest::newRow("riga mancante: carattere") << QByteArray() << "legcar" << -1 << "Arial, 10" << false;
        QTest::newRow("riga mancante: spunta") << QByteArray() << "autocar" << -1 << "1" << false;
        QTest::newRow("valore vuoto") << QByteArray("place= ") << "luogo" << -1 << "" << false;
        QTest::newRow("@ nel valore") << QByteArray("place= Piazza @ Duomo") << "luogo" << -1 << "Piazza @ Duomo"
                                      << false;
        // Of two lines for the same field, the first one counts.
        QTest::newRow("la prima riga vince") << QByteArray("place= A\nplace= B") << "luogo" << -1 << "A" << false;
        // "solid - 9 pt" matches no row, so that line is refused and the start row 5 stays; an
        // empty list value also keeps row 5 but is not refused.
        QTest::newRow("lista senza riga uguale")
            << QByteArray("goniometer: azimuth\nNorth line thickness: solid - 9 pt") << "spesnord" << -1 << "5"
            << true;
        QTest::newRow("lista vuota") << QByteArray("North line thickness: ") << "spesnord" << -1 << "5" << false;
        QTest::newRow("none del goniometro") << QByteArray("goniometer: none") << "tipogon" << -1 << "0" << false;
        QTest::newRow("secondaria dopo principale")
            << QByteArray("fractional hour lines frequency: every minute\nmain hour lines frequency: every 2 hours")
            << "cuof" << 1 << "5" << false;
        // A coordinate needs four parts ending in N, S, E or W, in either case; three parts or
        // another letter get the line refused, and the degrees stay at 45.
        QTest::newRow("coordinata in tre parti") << QByteArray("latitude= 10 20 30") << "latitudine" << 0 << "45"
                                                 << true;
        QTest::newRow("coordinata senza emisfero") << QByteArray("latitude= 10 20 30 X") << "latitudine" << 0
                                                   << "45" << true;
        // "emis" 1 reads 1 after a southern latitude, and "emis" 3 after a western longitude.
        QTest::newRow("coordinata a sud") << QByteArray("latitude= 10 20 30 S") << "emis" << 1 << "1" << false;
        // Hemisphere letters in either case.
        QTest::newRow("sud minuscolo") << QByteArray("latitude= 10 20 30 s") << "emis" << 1 << "1" << false;
        QTest::newRow("ovest minuscolo") << QByteArray("longitude= 10 20 30 w") << "emis" << 3 << "1" << false;
        QTest::newRow("nord minuscolo") << QByteArray("latitude= 10 20 30 n") << "latitudine" << 0 << "10" << false;
        // Degrees past 90 or of four digits are read as written and not refused, and the minutes
        // next to long degrees are read as usual.
        QTest::newRow("latitudine 100") << QByteArray("latitude= 100 26 15 N") << "latitudine" << 0 << "100"
                                        << false;
        QTest::newRow("gradi troppo lunghi") << QByteArray("latitude= 1234 20 30 N") << "latitudine" << 0 << "1234"
                                             << false;
        QTest::newRow("minuti accanto ai gradi lunghi")
            << QByteArray("latitude= 123 20 30 N") << "latitudine" << 1 << "20" << false;
        QTest::newRow("margine 150") << QByteArray("top border= 150") << "mar" << 0 << "150" << false;
        // The months hour needs both hour and minutes: "9" alone is refused and the start 11
        // stays, while "9 05" gives "9" and "05" with the leading zero kept.
        QTest::newRow("ora dei mesi corta") << QByteArray("hour related to months printing position= 9")
                                           << "posmesi" << 0 << "11" << true;
        QTest::newRow("ora dei mesi") << QByteArray("hour related to months printing position= 9 05")
                                      << "posmesi" << 0 << "9" << false;
        QTest::newRow("minuti dei mesi") << QByteArray("hour related to months printing position= 9 05")
                                         << "posmesi" << 1 << "05" << false;
        // The writer's line for an empty hour: only the minutes are left.
        QTest::newRow("ora dei mesi vuota") << QByteArray("hour related to months printing position=  05")
                                            << "posmesi" << 0 << "" << false;
        QTest::newRow("minuti senza ora") << QByteArray("hour related to months printing position=  05")
                                          << "posmesi" << 1 << "05" << false;
        // A value that no box of the window could hold is refused, never
        // read as the number it starts with: the start value stays.
        QTest::newRow("cifre con lettera") << QByteArray("size percent of inner circle= 4a") << "circint" << -1
                                           << "40" << true;
        // Each refused number keeps its start value: 6 for the ending hour, 15 for the top border,
        // 45 and 12 degrees, seconds 07, minutes 30 and hour 11 for the months. A sign, a hex
        // prefix, an exponent or full-width digits each get the line refused.
        QTest::newRow("ora negativa") << QByteArray("ending hour= -5") << "orai" << -1 << "6" << true;
        QTest::newRow("margine negativo") << QByteArray("top border= -1000") << "mar" << 0 << "15" << true;
        QTest::newRow("gradi con lettere") << QByteArray("latitude= 12abc 30 0 N") << "latitudine" << 0 << "45"
                                           << true;
        QTest::newRow("gradi negativi") << QByteArray("latitude= -45 0 0 N") << "latitudine" << 0 << "45" << true;
        QTest::newRow("esadecimale") << QByteArray("latitude= 0x10 0 0 N") << "latitudine" << 0 << "45" << true;
        QTest::newRow("cifre a larghezza piena") << QByteArray("latitude= \xef\xbc\x94\xef\xbc\x95 0 0 N")
                                                 << "latitudine" << 0 << "45" << true;
        QTest::newRow("esponente") << QByteArray("longitude= 1e308 0 0 E") << "longitudine" << 0 << "12" << true;
        QTest::newRow("secondi negativi") << QByteArray("longitude= 0 0 -99999999999999999999 E") << "longitudine"
                                          << 2 << "07" << true;
        QTest::newRow("minuti dei mesi con segno") << QByteArray("hour related to months printing position= 9 -5")
                                                   << "posmesi" << 1 << "30" << true;
        QTest::newRow("ora dei mesi senza spazio") << QByteArray("hour related to months printing position= 1130")
                                                   << "posmesi" << 0 << "11" << true;
        // Digits of any length are what the box holds: the checks judge them.
        QTest::newRow("gradi di quaranta cifre")
            << QByteArray("latitude= 2222222222222222222222222222222222222245 26 15 N") << "latitudine" << 0
            << "2222222222222222222222222222222222222245" << false;
        // A colour is refused unless it is plain digits from 0 to 16777215: decimals, words, 20
        // digits, 16777216 and -5 all keep the start 16777215, while "000255" reads as 255. The
        // two spaces after "=" that the writer puts there are accepted.
        QTest::newRow("colore con decimali") << QByteArray("backcolour=  255.6") << "colsfondo" << -1 << "16777215"
                                             << true;
        QTest::newRow("colore illeggibile") << QByteArray("backcolour= blue") << "colsfondo" << -1 << "16777215"
                                            << true;
        QTest::newRow("colore con zeri") << QByteArray("backcolour=  000255") << "colsfondo" << -1 << "255" << false;
        QTest::newRow("colore enorme") << QByteArray("backcolour=  99999999999999999999") << "colsfondo" << -1
                                       << "16777215" << true;
        QTest::newRow("colore oltre il bianco") << QByteArray("backcolour= 16777216") << "colsfondo" << -1
                                                << "16777215" << true;
        QTest::newRow("colore negativo") << QByteArray("backcolour= -5") << "colsfondo" << -1 << "16777215" << true;
        // An option word that no row knows is refused and the start choice stays; "Yes" with a
        // capital is not refused, yet the check stays at 0.
        QTest::newRow("opzione sconosciuta") << QByteArray("position of notes: top") << "posizleg" << 0 << "1"
                                             << true;
        QTest::newRow("sì in minuscolo") << QByteArray("needles only: Yes") << "soloindici" << -1 << "0" << false;
        // A zone only by a name of the system's database: never a path.
        QTest::newRow("zona") << QByteArray("zone= Pacific/Chatham") << "zona" << -1 << "Pacific/Chatham" << false;
        // Zone names must match the system's database exactly, capitals included. An unknown name,
        // a lower-case name or a path-shaped value leaves the zone empty and the line refused; an
        // empty value is taken without refusal.
        QTest::newRow("zona vuota") << QByteArray("zone= ") << "zona" << -1 << "" << false;
        QTest::newRow("zona sconosciuta") << QByteArray("zone= Europe/Atlantis") << "zona" << -1 << "" << true;
        QTest::newRow("zona come percorso") << QByteArray("zone= ../../../etc/passwd") << "zona" << -1 << "" << true;
        QTest::newRow("zona in minuscolo") << QByteArray("zone= europe/rome") << "zona" << -1 << "" << true;
    }
    // imp is not loaded with start values first, so the start values expected for missing lines
    // come from the read itself.
    void valori()
    {
        QFETCH(QByteArray, righe);
        QFETCH(QString, campo);
        QFETCH(int, indice);
        QFETCH(QString, atteso);
        QFETCH(bool, scartata);
        impostalingua(inglese);
        const QString p = percorso("valori.nrd");
        // QByteArray::replace changes righe itself, so the split below sees "\r\n" endings; the
        // last piece carries no "\r" because no fixture ends with a line break.
        scrivi(p, crlf("[TAVO.EXE 1.1]\nABC: english\n") + righe.replace("\n", "\r\n"));
        Impostazioni imp;
        InterlocutoreRegistrato utente;
        const auto [esito, letto] = leggifile(imp, p, utente);
        QVERIFY(esito.riuscito());
        const QByteArray n = campo.toLatin1();
        // n must outlive this call, since id receives its constData pointer.
        QCOMPARE(valorecampo(imp, Rif(Impostazioni::id(n.constData(), indice)).id), atteso);
        // The reader tells nobody itself: its callers report the lines.
        QVERIFY(utente.voci.isEmpty());
        // A refused row expects exactly one refused line, the fixture's last; other rows expect
        // none, and a failure shows any that were refused, joined by "|".
        if (scartata) {
            // The last line of the fixture is the refused one, as it stands.
            QCOMPARE(letto.scartate, decodificarighe(righe.split('\n').last()));
        } else {
            QVERIFY2(letto.scartate.isEmpty(), qPrintable(letto.scartate.join('|')));
        }
    }

    // Every line that could not be taken, in the order of the setting lines,
    // in one message that names the file.
    void scartateinunmessaggio()
    {
        // The file order is colour, place, goniometer, but the setting lines put the goniometer
        // before the background colour, so the expected list starts with the goniometer; the place
        // line between them is still taken.
        impostalingua(inglese);
        const QString p = percorso("scartate.nrd");
        scrivi(p, crlf("[TAVO.EXE 1.1]\nABC: english\nbackcolour= -5\nplace= Roma\n"
                       "goniometer: sundial\n"));
        Impostazioni imp;
        InterlocutoreRegistrato utente;
        const QStringList scartate = leggifile(imp, p, utente).valore.scartate;
        QCOMPARE(scartate, (QStringList{"goniometer: sundial", "backcolour= -5"}));
        QCOMPARE(imp.testo("luogo"), QStringLiteral("Roma"));
        // avvisoscartate builds one outcome for all refused lines; presenta turns it into a single
        // message titled in the current language, English, with the lines joined by "\n".
        presenta(utente, avvisoscartate(p, scartate));
        QCOMPARE(utente.voci.size(), 1);
        QCOMPARE(utente.voci[0].titolo, QStringLiteral("DATA CHECKING"));
        QCOMPARE(utente.voci[0].testo, "Some lines of file " + QDir::toNativeSeparators(p)
                                           + " could not be read: their settings keep the start values.\n"
                                             "goniometer: sundial\nbackcolour= -5");
    }

    // Text outside the single-byte code page makes the file UTF-8 behind a
    // byte order mark; text inside it keeps the file single-byte.
    void codifica_data()
    {
        // byte is the value's bytes exactly as the file must hold them after "= "; utf8 says
        // whether the file must begin with the byte order mark.
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<QByteArray>("byte");  // how the place appears in the file
        QTest::addColumn<bool>("utf8");
        // The first row's characters are expected to fit the single-byte code page, so that file
        // gets no mark and one byte per character.
        QTest::newRow("italiano") << QStringLiteral("Citt\u00e0 \u20ac") << QByteArray("Citt\xE0 \x80") << false;
        QTest::newRow("greco") << QStringLiteral("\u0391\u03b8\u03ae\u03bd\u03b1")
                               << QByteArray("\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1") << true;
        QTest::newRow("giapponese") << QStringLiteral("\u6771\u4eac \u00e0")
                                    << QByteArray("\xE6\x9D\xB1\xE4\xBA\xAC \xC3\xA0") << true;
    }
    // Saves a start record with the row's place, checks the encoding and the bytes, then reads the
    // file back.
    void codifica()
    {
        QFETCH(QString, luogo);
        QFETCH(QByteArray, byte);
        QFETCH(bool, utf8);
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("luogo", luogo));
        // As in conversione, the seconds are set to what reading their own line gives, so
        // confronta passes.
        QVERIFY(imp.impostatesto({"longitudine", 2}, QStringLiteral("7")));  // "07" is written as 7
        InterlocutoreRegistrato utente;
        const QString p = percorso("codifica.nrd");
        QVERIFY(scrivifile(imp, p).riuscito());
        const QByteArray dati = leggi(p);
        // The three bytes checked here are the UTF-8 byte order mark, expected only when utf8 is
        // set.
        QCOMPARE(dati.startsWith("\xEF\xBB\xBF"), utf8);
        QVERIFY(dati.contains("= " + byte + "\r\n"));
        // The labels and chosen values keep their accented letters either way.
        QVERIFY(dati.contains(utf8 ? QStringLiteral("ingombro goniometro: necessario e sufficiente (min. 90\u00b0")
                                         .toUtf8()
                                   : QByteArray("(min. 90\xB0")));

        Impostazioni lette;
        QVERIFY(leggifile(lette, p, utente).esito.riuscito());
        QCOMPARE(lette.testo("luogo"), luogo);
        confronta(imp, lette);
    }

    // Files as a text editor writes them: UTF-8 without a byte order mark is
    // read as UTF-8, anything that is not valid UTF-8 in the code page; only
    // blanks are trimmed, so a no-break space survives a read and a save.
    void editor_data()
    {
        // Rows with identico false are those the writer cannot reproduce: a file turned into UTF-8
        // throughout, or a value whose blanks are trimmed when it is read.
        QTest::addColumn<QByteArray>("byte");  // the place line's value as stored
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<bool>("identico");    // read and saved again, byte for byte
        QTest::newRow("UTF-8 senza BOM") << QByteArray("S\xC3\xA3o Paulo \xE2\x80\x93 S\xC3\xA9")
                                         << QStringLiteral("S\u00e3o Paulo \u2013 S\u00e9") << false;
        QTest::newRow("pagina a un byte") << QByteArray("Citt\xE0") << QStringLiteral("Citt\u00e0") << true;
        QTest::newRow("spazio indivisibile") << QByteArray("Roma\xA0") << QStringLiteral("Roma\u00a0") << true;
        QTest::newRow("spazio indivisibile UTF-8") << QByteArray("\xC2\xA0Roma")
                                                   << QStringLiteral("\u00a0Roma") << false;
        QTest::newRow("spazi e tabulazioni") << QByteArray("\t Roma \t") << QStringLiteral("Roma") << false;
    }
    void editor()
    {
        QFETCH(QByteArray, byte);
        QFETCH(QString, luogo);
        QFETCH(bool, identico);
        Impostazioni imp;
        caricaavvio(imp);
        InterlocutoreRegistrato utente;
        const QString p = percorso("editor.nrd");
        QVERIFY(scrivifile(imp, p).riuscito());
        QByteArray dati = leggi(p);
        // Swaps the place value in the line the writer produced for the row's bytes.
        dati.replace("localit\xE0= Venezia - San Marco\r\n", "localit\xE0= " + byte + "\r\n");
        if (!identico)  // an editor writes the whole file in UTF-8
            dati = QString::fromLatin1(dati).toUtf8().replace(QString::fromLatin1(byte).toUtf8(), byte);
        scrivi(p, dati);

        Impostazioni lette;
        // The reader must tell the encoding from the bytes alone, since the UTF-8 rows carry no
        // byte order mark.
        QVERIFY(leggifile(lette, p, utente).esito.riuscito());
        QCOMPARE(lette.testo("luogo"), luogo);
        const QString copia = percorso("copia.nrd");
        // The record read is saved to another file; for identico rows that copy must equal the
        // edited file.
        QVERIFY(scrivifile(lette, copia).riuscito());
        if (identico)
            QCOMPARE(leggi(copia), dati);
        Impostazioni ancora;
        // Reading the copy must give the same record, so even rows whose bytes change keep their
        // values across a save.
        QVERIFY(leggifile(ancora, copia, utente).esito.riuscito());
        confronta(lette, ancora);
        QVERIFY(utente.voci.isEmpty());
    }

    // Paths that are not regular files, and files that vanish or hit a size
    // limit: the message names the path and the reason, and the settings,
    // the changed flag and whatever the path held stay as they were.
    void guasti_data()
    {
        QTest::addColumn<QString>("preparazione");  // "dir", "fifo", "link", "limit" or ""
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("scrittura");
        QTest::addColumn<int>("motivo");      // our reason's text number, or 0 for the system's
        QTest::addColumn<QString>("sistema"); // the system's reason
        const int speciale = testi::nonordinario;
        // The link rows point at a device, a path that exists but is not a regular file, just as
        // the folder and FIFO rows are.
        QTest::newRow("scrivere in una cartella") << "dir" << "c.nrd" << true << speciale << "";
        QTest::newRow("scrivere in una FIFO") << "fifo" << "f.nrd" << true << speciale << "";
        QTest::newRow("scrivere su una periferica") << "link" << "l.nrd" << true << speciale << "";
        // The limit row has a 3000-byte file in place and saves under a 1 KiB limit, so the reason
        // is the system's text for EFBIG.
        QTest::newRow("scrivere oltre il limite") << "limit" << "v.nrd" << true << 0 << "File too large";
        QTest::newRow("leggere una cartella") << "dir" << "c.nrd" << false << speciale << "";
        QTest::newRow("leggere una FIFO") << "fifo" << "f.nrd" << false << speciale << "";
        QTest::newRow("leggere una periferica") << "link" << "l.nrd" << false << speciale << "";
        // Nothing is prepared for this row, so the path does not exist and the system's text for a
        // missing file is expected.
        QTest::newRow("leggere un file sparito") << "" << "sparito.nrd" << false << 0 << "No such file or directory";
    }
    void guasti()
    {
        QFETCH(QString, preparazione);
        QFETCH(QString, nome);
        QFETCH(bool, scrittura);
        QFETCH(int, motivo);
        QFETCH(QString, sistema);
        impostalingua(inglese);
        const QString p = percorso(nome);
        // Both removals are needed because earlier rows may have left a file, FIFO, link or folder
        // under the same name; QFile::remove does not remove folders.
        QFile::remove(p);
        QDir(p).removeRecursively();
        if (preparazione == "dir")
            QVERIFY(QDir().mkpath(p));
        else if (preparazione == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        else if (preparazione == "link")
            QVERIFY(QFile::link("/dev/zero", p));
        else if (preparazione == "limit")
            scrivi(p, QByteArray(3000, 'v'));
        // Recorded before the call and compared after it, so a failed save must leave, for
        // instance, the 3000 bytes of the limit row in place.
        const QByteArray prima = come(p);

        // Both records get identical changes, so attese shows what imp must still hold after the
        // failure; imp is also marked modified, a flag a failure must not clear.
        Impostazioni imp, attese;
        cambiatutto(imp);
        cambiatutto(attese);
        imp.segnamodificato();
        InterlocutoreRegistrato utente;
        Esito esito;
        if (preparazione == "limit") {
            // Only the limit row lowers the size limit, and only for the duration of the save.
            esito = conlimitefile([&] { return scrivifile(imp, p); });
        } else {
            esito = scrittura ? scrivifile(imp, p) : leggifile(imp, p, utente).esito;
        }
        presenta(utente, esito);
        QCOMPARE(esito.stato, Esito::errore);
        // One message: the native path, a line break, then our reason's text or the system's.
        QCOMPARE(utente.testi(), QStringList{QDir::toNativeSeparators(p) + '\n' + (motivo ? testo(motivo) : sistema)});
        QVERIFY(imp.modificato());
        confronta(attese, imp);
        QCOMPARE(come(p), prima);
        // System adds FIFOs and other special entries to the listing. After the call only the
        // prepared entry may carry the name, so no extra file is left beside it, and the
        // missing-file row must leave nothing at all.
        QStringList accanto = QDir(cartella.path()).entryList({nome + "*"}, QDir::AllEntries | QDir::System);
        QCOMPARE(accanto, preparazione.isEmpty() ? QStringList() : QStringList{nome});
    }

    // The parent folder "manca" does not exist, so the save fails; the title is in Italian because
    // init set that language.
    void scritturafallita()
    {
        Impostazioni imp;
        caricaavvio(imp);
        imp.segnamodificato();
        InterlocutoreRegistrato utente;
        const QString p = percorso("manca/x.nrd");
        const Esito esito = mostra(scrivifile(imp, p), utente);
        QCOMPARE(esito.stato, Esito::errore);
        // motivofile gives the reason carried by the outcome, which the message repeats after the
        // path.
        QVERIFY(!motivofile(esito).isEmpty());
        QVERIFY(imp.modificato());
        QVERIFY(!QFile::exists(p));
        QCOMPARE(utente.voci.size(), 1);
        QCOMPARE(utente.voci[0].titolo, QStringLiteral("Salva"));
        QCOMPARE(utente.voci[0].testo, QDir::toNativeSeparators(p) + '\n' + motivofile(esito));
    }

    // Only the folder loses write permission, while the file inside keeps its own; the save is
    // still expected to fail with the old bytes in place.
    void cartellasolalettura()
    {
        const QString dir = percorso("sola");
        QVERIFY(QDir().mkpath(dir));
        const QString p = dir + "/vecchio.nrd";
        scrivi(p, "vecchio");
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        Impostazioni imp;
        caricaavvio(imp);
        imp.segnamodificato();
        InterlocutoreRegistrato utente;
        // Permissions do not bind the superuser: as root the write is made
        // as nobody, for the time of the call.
        const bool root = geteuid() == 0;
        QVERIFY(!root || seteuid(65534) == 0);
        const Esito esito = mostra(scrivifile(imp, p), utente);
        // The effective user is restored before the permissions, because user 65534 could not
        // change the folder back. Both are restored before the comparisons, since a failing
        // QCOMPARE returns at once and would leave the folder unwritable for cleanup.
        QVERIFY(!root || seteuid(0) == 0);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(esito.stato, Esito::errore);
        QVERIFY(imp.modificato());
        QCOMPARE(leggi(p), QByteArray("vecchio"));
        // One message, as for any failed save.
        QCOMPARE(utente.voci.size(), 1);
    }

    // The placeholder marks the record modified; a failed read must keep both the text and the
    // flag.
    void letturafallita()
    {
        Impostazioni imp;
        caricaavvio(imp);
        imp.impostatesto("luogo", QStringLiteral("segnaposto"));
        InterlocutoreRegistrato utente;
        const QString p = percorso("sparito.nrd");
        const Esito esito = mostra(leggifile(imp, p, utente), utente).esito;
        QCOMPARE(esito.stato, Esito::errore);
        QCOMPARE(imp.testo("luogo"), QStringLiteral("segnaposto"));
        QVERIFY(imp.modificato());
        QCOMPARE(utente.voci.size(), 1);
        // The title follows the current language, Italian after init, and the text starts with the
        // native path and a line break, with the reason after it.
        QCOMPARE(utente.voci[0].titolo, QStringLiteral("Apri"));
        QVERIFY(utente.voci[0].testo.startsWith(QDir::toNativeSeparators(p) + '\n'));
        QVERIFY(!motivofile(esito).isEmpty());
    }

    // Too large to be ours: refused unread, however it is made.
    void grandi_data()
    {
        // 50 << 20 is 52,428,800 bytes and 1 << 20 is 1,048,576 line breaks; the second row begins
        // with a valid header, so a valid start alone does not get a file read.
        QTest::addColumn<QByteArray>("contenuto");
        QTest::newRow("50 MB in una riga") << QByteArray(50 << 20, 'a');
        QTest::newRow("intestazione e 50 MB di @")
            << crlf("[TAVO.EXE 1.1]\nABC: english\nplace= ") + QByteArray(50 << 20, '@');
        QTest::newRow("un milione di righe vuote") << QByteArray(1 << 20, '\n');
    }
    void grandi()
    {
        QFETCH(QByteArray, contenuto);
        const QString p = percorso("grande.nrd");
        scrivi(p, contenuto);
        Impostazioni imp;
        caricaavvio(imp);
        InterlocutoreRegistrato utente;
        const Esito esito = mostra(leggifile(imp, p, utente), utente).esito;
        // Every row has to fail, and a refused read leaves the record's modified flag set.
        QVERIFY(!esito.riuscito());
        QVERIFY(imp.modificato());
        // Over the size limit it is told as too large, not as a foreign file.
        if (contenuto.size() > dimensionemassima) {
            // Over dimensionemassima the reason must be the too-large text, both in the outcome
            // and in the single message.
            QCOMPARE(motivofile(esito), testo(testi::troppogrande));
            QCOMPARE(utente.testi(), QStringList{QDir::toNativeSeparators(p) + '\n' + testo(testi::troppogrande)});
        }
        // Removed at once so the 50 MB rows do not stay in the temporary folder for the rest of
        // the run.
        QFile::remove(p);
    }

    // First run, then exit: the header and the language line only; read
    // back, that file gives the start values, not empty texts and black.
    void predefinitiprimavolta()
    {
        // The default file lives under the app config location, which test mode redirects;
        // removing it makes this the first run.
        const QString p = preparapredefiniti();
        QVERIFY(p.endsWith("/tavo.ini"));
        QVERIFY(p.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
        QFile::remove(p);
        impostalingua(inglese);
        InterlocutoreRegistrato utente;
        // With no file yet, updating the defaults writes only the header and the current language
        // line.
        QVERIFY(aggiornapredefiniti(p).riuscito());
        QCOMPARE(leggi(p), QByteArray("[TAVO.EXE 1.1]\r\nABC: english\r\n"));

        // lette starts default-constructed, so matching the start record shows that the read
        // itself fills every absent line with its start value.
        Impostazioni lette, avvio;
        caricaavvio(avvio);
        QVERIFY(leggifile(lette, p, utente).esito.riuscito());
        confronta(avvio, lette);
        QFile::remove(p);
    }

    // Save as default in Italian, switch to English, exit: the whole file
    // is now in English and the next start reads every setting.
    void predefinitidopocambiolingua()
    {
        // Saved in Italian first; after the switch to English, updating the defaults must give
        // exactly what a direct English save of the same record gives.
        const QString p = preparapredefiniti();
        Impostazioni imp;
        cambiatutto(imp);
        InterlocutoreRegistrato utente;
        QVERIFY(scrivifile(imp, p).riuscito());
        impostalingua(inglese);
        QVERIFY(aggiornapredefiniti(p).riuscito());
        const QString inglese_ = percorso("inglese.ini");
        QVERIFY(scrivifile(imp, inglese_).riuscito());
        QCOMPARE(leggi(p), leggi(inglese_));

        // With no language set, as at start-up, the read takes English from the file, and every
        // setting must match.
        impostalingua(nessunalingua);
        Impostazioni lette;
        QCOMPARE(leggifile(lette, p, utente).valore.lingua, int(inglese));
        confronta(imp, lette);
        QVERIFY(utente.voci.isEmpty());
        QFile::remove(p);
    }

    // Traced: the 1.0 header becomes the 1.1 header followed by "ABC: italiano", and the place
    // line loses its outer blanks. The empty line and "nota" stay. Of the two ABC lines only the
    // first is dropped.
    void predefinitiversione10()
    {
        const QString p = percorso("vecchio.ini");
        scrivi(p, crlf("file dati: TAVO.EXE 1.0\n  localit\xE0= Roma  \n\nnota\nABC: x\nABC: y\n"));
        InterlocutoreRegistrato utente;
        QVERIFY(aggiornapredefiniti(p).riuscito());
        QCOMPARE(leggi(p), crlf("[TAVO.EXE 1.1]\nABC: italiano\nlocalit\xE0= Roma\n\nnota\nABC: y\n"));
    }
};

// Runs the test class under a QCoreApplication with no GUI; the moc output is included because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFileDati)
#include "tst_filedati.moc"
