/*
 * Checks the two ways an outcome reaches the user: rendiconto turns it into one standard-error
 * line and an exit status for the command line, and presenta shows it in the windows through a
 * recording user. Rows build Esito values with designated initialisers and compare the exact text,
 * including how arguments, titles and follow-up texts are joined.
 */
#include <QTest>

#include "resources/testi.h"
#include "settings/esito.h"

using namespace tavo;

// Registers Esito with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Esito)

class TestEsito : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are English, so the language is reset before each case and each row.
    void init() { impostalingua(inglese); }

    // What the command line makes of an outcome: its line on standard error
    // ("title: message" when it has a title) and its exit status. Arguments
    // go in once: a "%2" inside a path stays as it is.
    void rendiconto_data()
    {
        QTest::addColumn<Esito>("esito");
        QTest::addColumn<QString>("riga");
        QTest::addColumn<int>("stato");
        // The exit status is 0 only when done, 1 when cancelled, busy or failed, and 2 for a stop
        // or a refusal; done and a cancel with nothing to say write nothing.
        QTest::newRow("done") << Esito{} << QString() << 0;
        QTest::newRow("cancelled, nothing to say") << Esito{.stato = Esito::annullato} << QString() << 1;
        QTest::newRow("busy") << Esito{.stato = Esito::occupato, .messaggio = testi::passoincorso}
                              << u"A drawing is already in progress: try again when it has finished.\n"_qs << 1;
        // A stop already presented in a window is still written on the command line.
        QTest::newRow("stopped by a check, already told")
            << Esito{.stato = Esito::fermato,
                     .messaggio = testi::controllofermato,
                     .argomenti = {u"dial.pdf"_qs},
                     .presentato = true}
            << u"dial.pdf: not written, the data check stopped\n"_qs << 2;
        // The "%2" in the path stays as written because the arguments are substituted in a single
        // pass.
        QTest::newRow("refused, a path with a place marker")
            << Esito{.stato = Esito::rifiutato, .messaggio = testi::tipouscita, .argomenti = {u"a%2b.jpg"_qs}}
            << u"a%2b.jpg: unknown output type; use a .pdf, .svg, .png, .dxf or .csv file name\n"_qs << 2;
        QTest::newRow("three arguments")
            << Esito{.stato = Esito::errore,
                     .messaggio = testi::paginanondisegnata,
                     .argomenti = {u"x%3.png"_qs, u"300"_qs, u"A4"_qs}}
            << u"x%3.png: not written, the page could not be drawn at 300 dpi on A4\n"_qs << 1;
        // With a title the line reads "title: message"; here a plain newline separates the path
        // from the reason.
        QTest::newRow("file not written")
            << Esito{.stato = Esito::errore,
                     .titolo = 105,
                     .messaggio = testi::percorsomotivo,
                     .argomenti = {u"/tmp/a.nrd"_qs, u"No space left on device"_qs}}
            << u"Save: /tmp/a.nrd\nNo space left on device\n"_qs << 1;
        // The follow-up text is joined after CRLF, and the whole line ends with a newline.
        QTest::newRow("not ours, a text of the first table")
            << Esito{.stato = Esito::rifiutato,
                     .titolo = 255,
                     .messaggio = 337,
                     .argomenti = {u"/tmp/a.nrd"_qs},
                     .seguito = 259}
            << u"DATA CHECKING: Files /tmp/a.nrd was not created by TAVO.EXE\r\nCan't proceed\n"_qs << 2;
        // maiuscolo upper-cases the title, as for the check stops.
        QTest::newRow("check stop, title upper-cased")
            << Esito{.stato = Esito::fermato, .titolo = 124, .maiuscolo = true, .messaggio = 238}
            << u"LATITUDE: Latitude can not be more then 90\u00b0.\n"_qs << 2;
    }
    void rendiconto()
    {
        QFETCH(Esito, esito);
        QFETCH(QString, riga);
        QFETCH(int, stato);
        QString scritto;
        // QTextStream buffers its output, so it is flushed before the text is compared.
        QTextStream errori(&scritto);
        QCOMPARE(tavo::rendiconto(esito, errori), stato);
        errori.flush();
        QCOMPARE(scritto, riga);
    }

    // The windows show an outcome once: with its beep, title and icon when
    // it has a message the user has not heard, not at all otherwise.
    void presenta()
    {
        // A stop with an unheard message, a title, a follow-up, an icon and a beep, as a data
        // check produces one.
        const Esito fermo{.stato = Esito::fermato,
                          .titolo = 255,
                          .messaggio = 269,
                          .seguito = 259,
                          .icona = Icona::esclamazione,
                          .beep = true};
        InterlocutoreRegistrato utente;
        tavo::presenta(utente, fermo);
        QCOMPARE(utente.voci.size(), 2);
        QCOMPARE(utente.voci[0].tipo, InterlocutoreRegistrato::Voce::beep);
        QCOMPARE(utente.voci[1].tipo, InterlocutoreRegistrato::Voce::avviso);
        QCOMPARE(utente.voci[1].titolo, u"DATA CHECKING"_qs);
        QCOMPARE(utente.voci[1].testo,
                 u"The inner circle should be at least 10% less than the outer circle.\r\nCan't proceed"_qs);
        QCOMPARE(utente.voci[1].icona, Icona::esclamazione);

        // Once marked as presented, the same stop must show nothing.
        Esito detto = fermo;
        detto.presentato = true;
        InterlocutoreRegistrato zitto;
        tavo::presenta(zitto, detto);
        // A stop with a tab but no message also shows nothing.
        tavo::presenta(zitto, Esito{.stato = Esito::fermato, .tab = 2});  // a question answered No
        tavo::presenta(zitto, Esito{});
        QVERIFY(zitto.voci.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEsito)
#include "tst_esito.moc"
