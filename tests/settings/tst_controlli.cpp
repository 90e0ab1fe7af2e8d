/*
 * Drives the coordinate check and the whole data check of the settings through table-driven rows,
 * and compares what the user is shown with what each row expects. Each row starts from the start
 * values on a 190 by 277 sheet, applies its changes through the same setters the windows use, and
 * replays scripted Yes/No answers through a recording user. The test then checks, in turn, the
 * recorded beeps and messages, the outcome's state, tab and focus, the changed flag, any tab
 * requests and the goniometer extent. Further cases cover an unknown time zone, the place values
 * carried by the outcome, and the message wording in each language.
 */
#include <QSignalSpy>
#include <QTest>

#include "resources/testi.h"
#include "settings/controlli.h"

using namespace tavo;

namespace {

// "latitudine0" -> id of latitudine(0); "gmt" -> id of gmt.
int campo(const QString& chiave)
{
    // Walks back over the trailing digits, so n ends where the name ends: for "latitudine0" n is
    // 10, and for "gmt" it stays 3.
    qsizetype n = chiave.size();
    while (n > 0 && chiave[n - 1].isDigit())
        --n;
    const QByteArray nome = chiave.left(n).toLatin1();
    // With no digits the field is unindexed and gets index -1; otherwise the digits form the
    // index, so "mar3" gives mar with index 3.
    const int indice = n < chiave.size() ? chiave.mid(n).toInt() : -1;
    // applica treats a negative id from this lookup as a key it cannot apply.
    return Impostazioni::id(std::string_view(nome.constData(), std::size_t(nome.size())), indice);
}

// Maps the few colour names the rows use to colori constants; any other name gives -1, which
// applica reports as a rejected value.
int colore(const QString& nome)
{
    static const QHash<QString, int> nomi = {
        {"white", colori::bianco}, {"blue", colori::blu}, {"red", colori::rosso},
        {"green", colori::verde}, {"black", colori::nero}};
    return nomi.value(nome, -1);
}

// Applies "name[index]=value;..." through the normal setters; "tab=N" selects
// the tab shown. Returns the first key it could not apply.
QString applica(Impostazioni& imp, const QString& modifiche)
{
    // Pairs are applied left to right, so a later pair sees what earlier ones set;
    // "tab=1;latitudine0=91" shows tab 1 before changing the latitude. Empty pieces between
    // semicolons are skipped.
    for (const QString& coppia : modifiche.split(';', Qt::SkipEmptyParts)) {
        // The value is everything after the first '='; it is empty for "latitudine0=", which is
        // how the rows blank a box.
        const QString chiave = coppia.section('=', 0, 0), valore = coppia.section('=', 1);
        // tab is not a field: it only picks the tab on show, so a row can check that a stop
        // reports its own tab whatever tab was open.
        if (chiave == "tab") {
            imp.mostratab(valore.toInt());
            continue;
        }
        const int id = campo(chiave);
        // An unknown key ends the loop, and pairs after it are never applied.
        if (id < 0)
            return chiave;
        bool ok = true;
        // The setter is chosen by the field's type, as a window would call it for that kind of
        // control.
        switch (Impostazioni::descrizione(id).tipo) {
        case Tipo::testo: ok = imp.impostatesto(id, valore); break;
        case Tipo::lista:
            // A list takes a row number, with two exceptions: an empty value clears the row (-1),
            // and gmt is given by its row text, such as "+03.00", looked up among its rows.
            ok = imp.impostariga(id, valore.isEmpty() ? -1
                                     : chiave == "gmt" ? int(imp.righe(id).indexOf(valore))
                                                       : valore.toInt());
            break;
        // An option has no value of its own: naming it selects it, so "emis1=" selects emis(1),
        // which the place values read as south.
        case Tipo::opzione: imp.scegli(id); break;
        // A check box takes 0 or 1 from the value.
        case Tipo::spunta: imp.impostaspunta(id, valore.toInt()); break;
        case Tipo::colore:
            // An unknown colour name makes the pair count as rejected.
            ok = colore(valore) >= 0;
            imp.impostacolore(id, colore(valore));
            break;
        case Tipo::carattere: imp.impostacarattere(id, valore); break;
        }
        // A setter that refuses its value, such as an out-of-range row, ends the loop with that
        // key.
        if (!ok)
            return chiave;
    }
    // An empty string means every pair was applied; prepara turns anything else into a failed
    // check that names the key.
    return {};
}

// Start values on a usual portrait sheet, changed flag cleared.
void prepara(Impostazioni& imp, const QString& modifiche)
{
    // caricaavvio leaves the changed flag set, so the flag is cleared only after every edit below.
    caricaavvio(imp);
    (void)imp.impostatesto({"dimp", 0}, QStringLiteral("190"));
    (void)imp.impostatesto({"dimp", 1}, QStringLiteral("277"));
    // The sheet width 190 and height 277 are set before the row's changes, so the margin rows have
    // a sheet to measure against and a row such as "no sheet" can still blank it.
    const QString rifiutato = applica(imp, modifiche);
    // On failure QVERIFY2 shows the rejected key and returns from prepara.
    QVERIFY2(rifiutato.isEmpty(), qPrintable(rifiutato));
    // Clearing the flag last means the modificato column records only what the check itself
    // changed, as when empty coordinate boxes are filled with 0.
    imp.impostamodificato(false);
}

}  // namespace

// Each case builds its own settings and recording user, so cases and rows share nothing but the
// language that init sets.
class TestControlli : public QObject {
    Q_OBJECT
private slots:
    // English is restored before every case and every data row, because lingue switches to Italian
    // and the expected texts elsewhere are English.
    void init() { impostalingua(inglese); }

    // Each row: fields changed from the start values, scripted answers (y/n),
    // expected messages ("finding+second" by Italian number, in order), their
    // title, and the outcome. `dati` runs the whole data check, otherwise the
    // coordinate check alone.
    void controlli_data()
    {
        // In the columns, tab is the tab the outcome reports (-1 when it passes), fuoco is the key
        // of the field the outcome focuses (empty for none), and modificato is the changed flag
        // after the check.
        QTest::addColumn<bool>("dati");
        QTest::addColumn<QString>("modifiche");
        QTest::addColumn<QString>("risposte");
        QTest::addColumn<QString>("messaggi");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("superato");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("fuoco");
        QTest::addColumn<bool>("modificato");

        // These are the expected titles; the upper- and lower-case longitude titles are distinct
        // strings, and each row shows which stop carries which.
        const QString lat = "LATITUDE", lon = "LONGITUDE", lonmin = "longitude", dati = "DATA CHECKING";
        // Blanks all six coordinate boxes. The coordinate check reads them as 0, which passes and
        // sets the changed flag; in the data check, latitude 0 then raises the tropics question.
        const QString vuoti = "latitudine0=;latitudine1=;latitudine2=;longitudine0=;longitudine1=;longitudine2=";

        // Coordinates.
        QTest::newRow("start values, coordinates") << false << "" << "" << "" << "" << true << -1 << "" << false;
        QTest::newRow("empty boxes become 0") << false << vuoti << "" << "" << "" << true << -1 << "" << true;
        QTest::newRow("90 0 0") << false << "latitudine0=90;latitudine1=0;latitudine2=0" << "" << "" << ""
                                << true << -1 << "" << false;
        // One second past 90 degrees already stops, on the degree box, so 90 0 0 is the largest
        // latitude that passes.
        QTest::newRow("90 0 1") << false << "latitudine0=90;latitudine1=0;latitudine2=1" << "" << "238" << lat
                                << false << 0 << "latitudine0" << false;
        // Both 91 and 99 are out of range, but the degree box is checked first, so only its
        // message shows and the focus goes to latitudine0.
        QTest::newRow("91 degrees before 99 minutes") << false << "latitudine0=91;latitudine1=99" << "" << "238"
                                                      << lat << false << 0 << "latitudine0" << false;
        QTest::newRow("latitude minutes 60") << false << "latitudine1=60" << "" << "239" << lat << false << 0
                                             << "latitudine1" << false;
        QTest::newRow("latitude seconds 60") << false << "latitudine2=60" << "" << "240" << lat << false << 0
                                             << "latitudine2" << false;
        // A negative degree is refused with the same message as one above 90.
        QTest::newRow("latitude -45") << false << "latitudine0=-45" << "" << "238" << lat << false << 0 << "latitudine0"
                                      << false;
        // 59 minutes and 59 seconds are the largest values that pass; 60 stops on its own box.
        QTest::newRow("latitude 59 59 passes") << false << "latitudine1=59;latitudine2=59" << "" << "" << ""
                                               << true << -1 << "" << false;
        QTest::newRow("longitude 181") << false << "longitudine0=181" << "" << "241" << lon << false << 0
                                       << "longitudine0" << false;
        QTest::newRow("longitude minutes 60") << false << "longitudine1=60" << "" << "239" << lonmin << false << 0
                                              << "longitudine1" << false;
        QTest::newRow("longitude seconds 60") << false << "longitudine2=60" << "" << "240" << lonmin << false
                                              << 0 << "longitudine2" << false;
        // At 180 degrees any minute is refused, and the stop focuses the degree box rather than
        // the minutes.
        QTest::newRow("180 30") << false << "longitudine0=180;longitudine1=30" << "" << "241" << lonmin << false
                                << 0 << "longitudine0" << false;
        QTest::newRow("180 0 0") << false << "longitudine0=180;longitudine1=0;longitudine2=0" << "" << "" << ""
                                 << true << -1 << "" << false;
        // Tab 1 is on show, yet the coordinate stop still reports tab 0, and controlli checks that
        // no tab is requested.
        QTest::newRow("hours tab shown") << false << "tab=1;latitudine0=91" << "" << "238" << lat << false << 0
                                         << "latitudine0" << false;

        // The whole data check.
        QTest::newRow("start values") << true << "" << "" << "" << "" << true << -1 << "" << false;
        // The coordinate check runs first inside the data check, so its stop hides the white North
        // line that would stop later.
        QTest::newRow("coordinates stop first") << true << "latitudine0=91;colnord=white" << "" << "238" << lat
                                                << false << 0 << "latitudine0" << false;
        // Latitude 0 raises the tropics question; a Yes passes and sets the goniometer extent to
        // member 0.
        QTest::newRow("empty boxes, tropics yes") << true << vuoti << "y" << "256+257" << dati << true << -1
                                                  << "" << true;
        // With the start longitude, the +03.00 zone raises a question: No stops on tab 0 with the
        // focus on gmt, and Yes lets the check go on.
        QTest::newRow("zone +03.00, no") << true << "gmt=+03.00" << "n" << "253+254" << dati << false << 0
                                         << "gmt" << false;
        QTest::newRow("zone +03.00, yes") << true << "gmt=+03.00" << "y" << "253+254" << dati << true << -1
                                          << "" << false;
        // At 15 degrees west, the -01.00 zone raises no question.
        QTest::newRow("zone -01.00, west 15") << true << "emis3=;longitudine0=15;longitudine1=0;longitudine2=0;"
                                                         "gmt=-01.00"
                                              << "" << "" << "" << true << -1 << "" << false;
        // Latitude 10 with the start extent raises the tropics question: No stops on tab 0 with no
        // focused field, and Yes changes the extent.
        QTest::newRow("latitude 10, yes") << true << "latitudine0=10" << "y" << "256+257" << dati << true << -1
                                          << "" << false;
        QTest::newRow("latitude 10, no") << true << "latitudine0=10" << "n" << "256+257" << dati << false << 0
                                         << "" << false;
        QTest::newRow("latitude 10 south") << true << "latitudine0=10;emis1=" << "n" << "256+257" << dati
                                           << false << 0 << "" << false;
        // With estensione(0) already chosen, the question is not asked.
        QTest::newRow("latitude 10, whole already") << true << "latitudine0=10;estensione0=" << "" << "" << ""
                                                     << true << -1 << "" << false;
        // 23 30 0 raises no question while 23 29 59 does, so the question begins just below 23
        // degrees 30 minutes.
        QTest::newRow("latitude 23.5") << true << "latitudine0=23;latitudine1=30;latitudine2=0" << "" << "" << ""
                                       << true << -1 << "" << false;
        QTest::newRow("latitude 23 29 59") << true << "latitudine0=23;latitudine1=29;latitudine2=59" << "n"
                                           << "256+257" << dati << false << 0 << "" << false;
        // The questions come in order, zone before tropics, and each takes the next answer; a No
        // to the second stops even after a Yes to the first.
        QTest::newRow("two questions, yes yes") << true << "gmt=+03.00;latitudine0=10" << "yy"
                                                << "253+254 256+257" << dati << true << -1 << "" << false;
        QTest::newRow("two questions, yes no") << true << "gmt=+03.00;latitudine0=10" << "yn"
                                               << "253+254 256+257" << dati << false << 0 << "" << false;

        // Against the white start background, white lines or numbers stop with a message that
        // names them and reports the tab that holds them.
        QTest::newRow("North line white") << true << "colnord=white;legcol=white" << "" << "258+259" << dati
                                          << false << 0 << "" << false;
        QTest::newRow("main hour lines") << true << "cuoc0=white" << "" << "260+259" << dati << false << 1 << ""
                                         << false;
        QTest::newRow("main numbers") << true << "cuocc0=white" << "" << "261+259" << dati << false << 1 << ""
                                      << false;
        // White main numbers stop only while cuon(0) prints them; its row 0 prints none, and the
        // check passes.
        QTest::newRow("main numbers, none") << true << "cuocc0=white;cuon0=0" << "" << "" << "" << true << -1
                                            << "" << false;
        // Fractional lines and minute numbers are not checked while cuof(1) stays on its start
        // row, none.
        QTest::newRow("fractional lines off") << true << "cuoc1=white;cuocc1=white" << "" << "" << "" << true
                                              << -1 << "" << false;
        // With cuof1=1 the fractional lines are drawn, so their white colour now stops on tab 1.
        QTest::newRow("fractional lines") << true << "cuoc1=white;cuof1=1" << "" << "262+259" << dati << false
                                          << 1 << "" << false;
        // Minute numbers need both the fractional lines (cuof1=1) and a printing style in cuon(1);
        // the start row of cuon(1) prints none, so the next row passes.
        QTest::newRow("minute numbers") << true << "cuocc1=white;cuof1=1;cuon1=1" << "" << "263+259" << dati
                                        << false << 1 << "" << false;
        QTest::newRow("minute numbers, none") << true << "cuocc1=white;cuof1=1" << "" << "" << "" << true << -1
                                              << "" << false;
        QTest::newRow("daytime curves") << true << "cuoc2=white" << "" << "264+259" << dati << false << 1 << ""
                                        << false;
        QTest::newRow("month lines") << true << "giornic0=white" << "" << "265+259" << dati << false << 2 << ""
                                     << false;
        QTest::newRow("fractional month lines, off") << true << "giornic1=white;giornif1=0" << "" << "266+259"
                                                     << dati << false << 2 << "" << false;
        QTest::newRow("month identifiers, none") << true << "giornic2=white;giornin=0" << "" << "267+259" << dati
                                                 << false << 2 << "" << false;
        QTest::newRow("notes, none printed") << true << "legcol=white;leg0=0;leg1=0;leg2=0;leg3=0;leg4=0;leg5=0"
                                             << "" << "268+259" << dati << false << 4 << "" << false;
        QTest::newRow("blue background") << true << "colsfondo=blue" << "" << "260+259" << dati << false << 1
                                         << "" << false;

        // The inner circle must be at least 10% smaller than the outer one. With the outer at 95
        // the limit is 85.5, so 86 stops with the focus on circint and 85 passes.
        QTest::newRow("circles 86 95") << true << "circint=86" << "" << "269+259" << dati << false << 3
                                       << "circint" << false;
        QTest::newRow("circles 85 95") << true << "circint=85" << "" << "" << "" << true << -1 << "" << false;
        // An inner value of 9 stops with its own message even though it is far inside the ratio,
        // while 10 against 20 passes.
        QTest::newRow("circles 9 30") << true << "circint=9;circest=30" << "" << "270+259" << dati << false << 3
                                      << "circint" << false;
        QTest::newRow("circles 10 20") << true << "circint=10;circest=20" << "" << "" << "" << true << -1 << ""
                                       << false;
        // An outer circle of 96 stops, focused on circest, while the start value of 95 passes.
        QTest::newRow("outer 96") << true << "circest=96" << "" << "271+259" << dati << false << 3 << "circest"
                                  << false;

        // Top and bottom margins together may reach half the width: 190/2 is 95, so 50+46=96 stops
        // on mar0 and 50+45=95 passes.
        QTest::newRow("top+bottom 96 of width 190") << true << "mar0=50;mar1=46" << "" << "272+259" << dati
                                                    << false << 3 << "mar0" << false;
        QTest::newRow("top+bottom 95 of width 190") << true << "mar0=50;mar1=45" << "" << "" << "" << true << -1
                                                    << "" << false;
        // Right and left margins together may reach half the height: 277/2 is 138.5, so 70+69=139
        // stops on mar2 and 70+68=138 passes.
        QTest::newRow("right+left 139 of height 277") << true << "mar2=70;mar3=69" << "" << "273+259" << dati
                                                      << false << 3 << "mar2" << false;
        QTest::newRow("right+left 138 of height 277") << true << "mar2=70;mar3=68" << "" << "" << "" << true
                                                      << -1 << "" << false;
        // With both sheet boxes blank, the start margins of 15 and 15 no longer fit, and the width
        // margin stops on mar0.
        QTest::newRow("no sheet") << true << "dimp0=;dimp1=" << "" << "272+259" << dati << false << 3 << "mar0"
                                  << false;

        // Hours run from 0 to 24 at both ends, so 24 to 0 passes; 25 stops on the box that holds
        // it, on tab 1.
        QTest::newRow("start 24, end 0") << true << "orai=24;oraf=0;posmesi0=24;posmesi1=0" << "" << "" << ""
                                         << true << -1 << "" << false;
        QTest::newRow("start 25") << true << "orai=25" << "" << "274+259" << dati << false << 1 << "orai"
                                  << false;
        QTest::newRow("end 25") << true << "oraf=25" << "" << "275+259" << dati << false << 1 << "oraf" << false;
        // Boxes hold digits only; should a negative value reach the record
        // all the same, it is refused like one too large.
        QTest::newRow("start -5") << true << "orai=-5" << "" << "274+259" << dati << false << 1 << "orai" << false;
        QTest::newRow("end -35791394") << true << "oraf=-35791394" << "" << "275+259" << dati << false << 1
                                       << "oraf" << false;
        // A negative minute for the month position stops with the same message as 60 minutes.
        QTest::newRow("month minutes -1") << true << "posmesi1=-1" << "" << "278+259" << dati << false << 2
                                          << "posmesi1" << false;
        QTest::newRow("top -1000") << true << "mar0=-1000" << "" << "272+259" << dati << false << 3 << "mar0"
                                   << false;
        // The end may equal the start but not come before it; 12 to 11 stops, focused on orai.
        QTest::newRow("end before start") << true << "orai=12;oraf=11" << "" << "276+259" << dati << false << 1
                                          << "orai" << false;
        QTest::newRow("end equals start") << true << "orai=11;oraf=11;posmesi1=0" << "" << "" << "" << true << -1
                                          << "" << false;

        // The month position is an hour from 0 to 24 plus minutes from 0 to 59, capped at 24:00
        // exactly; 24:01 stops on posmesi0.
        QTest::newRow("month hour 25") << true << "posmesi0=25" << "" << "277+259" << dati << false << 2
                                       << "posmesi0" << false;
        QTest::newRow("month minutes 60") << true << "posmesi1=60" << "" << "278+259" << dati << false << 2
                                          << "posmesi1" << false;
        QTest::newRow("month 24:00") << true << "oraf=24;posmesi0=24;posmesi1=0" << "" << "" << "" << true << -1
                                     << "" << false;
        QTest::newRow("month 24:01") << true << "oraf=24;posmesi0=24;posmesi1=1" << "" << "279+259" << dati
                                     << false << 2 << "posmesi0" << false;
        // A month position outside the drawn hours raises a question instead of stopping: No stops
        // on posmesi0 and Yes passes. 11:59 against a start of 12 asks; 11:00 against a start of
        // 11 does not.
        QTest::newRow("start 12, month 11:59, no") << true << "orai=12;posmesi0=11;posmesi1=59" << "n"
                                                   << "280+254" << dati << false << 2 << "posmesi0" << false;
        QTest::newRow("start 12, month 11:59, yes") << true << "orai=12;posmesi0=11;posmesi1=59" << "y"
                                                    << "280+254" << dati << true << -1 << "" << false;
        QTest::newRow("start 11, month 11:00") << true << "orai=11;posmesi0=11;posmesi1=0" << "" << "" << ""
                                               << true << -1 << "" << false;
        QTest::newRow("end 18, month 18:00") << true << "posmesi0=18;posmesi1=0" << "" << "" << "" << true << -1
                                             << "" << false;
        // Past the end hour the same applies: 18:00 with end 18 passes, while 18:30 and 19:00 ask.
        QTest::newRow("end 18, month 18:30, no") << true << "posmesi0=18;posmesi1=30" << "n" << "281+254" << dati
                                                 << false << 2 << "posmesi0" << false;
        QTest::newRow("end 18, month 18:30, yes") << true << "posmesi0=18;posmesi1=30" << "y" << "281+254"
                                                  << dati << true << -1 << "" << false;
        QTest::newRow("end 18, month 19:00") << true << "posmesi0=19;posmesi1=0" << "n" << "281+254" << dati
                                             << false << 2 << "posmesi0" << false;
        // An end of 0 takes in 23:59, and 0 to 0 takes in 1:00, so an end of 0 acts as the end of
        // the day here.
        QTest::newRow("end 0, month 23:59") << true << "oraf=0;posmesi0=23;posmesi1=59" << "" << "" << "" << true
                                            << -1 << "" << false;
        QTest::newRow("end 0, month 1:00") << true << "orai=0;oraf=0;posmesi0=1;posmesi1=0" << "" << "" << ""
                                           << true << -1 << "" << false;
        // Showing tab 4 does not change the tab 3 reported for a circle stop.
        QTest::newRow("notes tab shown") << true << "tab=4;circint=86" << "" << "269+259" << dati << false << 3
                                         << "circint" << false;
    }

    void controlli()
    {
        QFETCH(bool, dati);
        QFETCH(QString, modifiche);
        QFETCH(QString, risposte);
        QFETCH(QString, messaggi);
        QFETCH(QString, titolo);
        QFETCH(bool, superato);
        QFETCH(int, tab);
        QFETCH(QString, fuoco);
        QFETCH(bool, modificato);

        Impostazioni imp;
        prepara(imp, modifiche);
        // Recorded before the check, so the test can show that the check itself never switches
        // tab.
        const int tabiniziale = imp.tab();
        // membroscelto over members 0 to 2 gives the chosen extent; it is compared after the check
        // against the tropics answer.
        const int estensioneiniziale = imp.membroscelto("estensione", 0, 2);
        QList<bool> si;
        // Each character is one answer, taken in order by the questions: 'y' is Yes and any other
        // character is No.
        for (QChar c : risposte)
            si << (c == 'y');
        // The recording user keeps every beep and message in voci, and answers questions from the
        // scripted list.
        InterlocutoreRegistrato utente(si);
        // Counts tabrichiesta emissions; the checks must leave the choice of tab to the outcome.
        QSignalSpy richieste(&imp, &Impostazioni::tabrichiesta);

        // controlladati returns both the outcome and the place values, while controllacoordinate
        // returns the outcome alone.
        const Esito e = dati ? controlladati(imp, utente, fogliocampi(imp)).esito : controllacoordinate(imp);
        // The questions were asked on the way; the stop is shown as the
        // windows show it.
        presenta(utente, e);

        // Every message comes after its own beep, with the expected title,
        // icon or question, and text.
        const QStringList attesi = messaggi.split(' ', Qt::SkipEmptyParts);
        // Each expected message yields two entries: a beep, then the message itself.
        QCOMPARE(utente.voci.size(), 2 * attesi.size());
        for (qsizetype i = 0; i < attesi.size(); ++i) {
            const auto& beep = utente.voci[2 * i];
            const auto& voce = utente.voci[2 * i + 1];
            QCOMPARE(beep.tipo, InterlocutoreRegistrato::Voce::beep);
            QStringList parti;
            // Each number names a text, and the parts are joined with CRLF; "253+254" gives
            // testo(253), CRLF, testo(254).
            for (const QString& n : attesi[i].split('+'))
                parti << testo(n.toInt());
            // A token ending in text 254 or 257 is expected as a question; any other is expected
            // as a warning with the exclamation icon.
            const bool domanda = attesi[i].endsWith("+254") || attesi[i].endsWith("+257");
            QCOMPARE(voce.tipo, domanda ? InterlocutoreRegistrato::Voce::domanda
                                        : InterlocutoreRegistrato::Voce::avviso);
            if (!domanda)
                QCOMPARE(voce.icona, Icona::esclamazione);
            QCOMPARE(voce.titolo, titolo);
            QCOMPARE(voce.testo, parti.join("\r\n"));
        }

        // A passing outcome is fatto and converts to true; a stop is fermato and converts to
        // false.
        QCOMPARE(e.stato, superato ? Esito::fatto : Esito::fermato);
        QCOMPARE(bool(e), superato);
        QCOMPARE(e.tab, tab);
        // The focus is compared as a field id, resolved from the key the same way applica resolves
        // keys.
        QCOMPARE(e.fuoco, fuoco.isEmpty() ? -1 : campo(fuoco));
        QCOMPARE(imp.modificato(), modificato);

        // The outcome is the one report of a stop's tab: the checks request
        // no tab of their own, for the coordinates as for the data.
        QCOMPARE(richieste.size(), 0);
        QCOMPARE(imp.tab(), tabiniziale);

        // Only a Yes to the tropics question changes the goniometer extent.
        const bool cambiata = attesi.contains("256+257") && risposte.endsWith('y');
        // A Yes selects member 0.
        QCOMPARE(imp.membroscelto("estensione", 0, 2), cambiata ? 0 : estensioneiniziale);
    }

    // A zone the system does not know (typed in the window; files and the
    // command line never let one in) stops the check on the zone field,
    // naming the closest known names, rather than being drawn as no zone.
    void zonasconosciuta()
    {
        Impostazioni imp;
        prepara(imp, "");
        // The name lacks its last letter and matches no zone, yet the setter still accepts it.
        QVERIFY(imp.impostatesto("zona", u"Europe/Rom"_qs));
        InterlocutoreRegistrato utente;
        // No question is expected, so the recording user has no scripted answers.
        const Esito e = controlladati(imp, utente, fogliocampi(imp)).esito;
        QCOMPARE(e.stato, Esito::fermato);
        QCOMPARE(e.tab, 0);
        QCOMPARE(e.fuoco, Impostazioni::id("zona"));
        presenta(utente, e);
        // The stop produces one beep and one warning.
        QCOMPARE(utente.voci.size(), 2);
        QVERIFY2(utente.voci[1].testo.startsWith(u"the time zone Europe/Rom is unknown: the closest names are "
                                                 u"Europe/Rome"_qs),
                 qPrintable(utente.voci[1].testo));
        // The same recording user is reused; with the name corrected, the check passes.
        QVERIFY(imp.impostatesto("zona", u"Europe/Rome"_qs));
        QVERIFY(controlladati(imp, utente, fogliocampi(imp)).esito);
    }

    // The outcome carries the place values as soon as the coordinates pass,
    // even when a later check stops, and none when the coordinates fail.
    void valoriluogo_data()
    {
        QTest::addColumn<QString>("modifiche");
        QTest::addColumn<bool>("derivati");
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::addColumn<double>("fuso");

        // The start place in decimal degrees: 45 26 15 is 45 + 0.4333 + 0.0042 = 45.4375, and 12
        // 20 07 is about 12.3353.
        const double venezialat = 45 + 26 / 60.0 + 15 / 3600.0, venezialon = 12 + 20 / 60.0 + 7 / 3600.0;
        QTest::newRow("start values") << "" << true << venezialat << venezialon << 1.0;
        // Offsets are read as hours and minutes, not as decimals: +05.30 is 5.5 and +05.45 is
        // 5.75.
        QTest::newRow("+05.30") << "gmt=+05.30" << true << venezialat << venezialon << 5.5;
        QTest::newRow("-03.30") << "gmt=-03.30" << true << venezialat << venezialon << -3.5;
        QTest::newRow("+00.00") << "gmt=+00.00" << true << venezialat << venezialon << 0.0;
        QTest::newRow("-12.00") << "gmt=-12.00" << true << venezialat << venezialon << -12.0;
        QTest::newRow("+05.45") << "gmt=+05.45" << true << venezialat << venezialon << 5.75;
        QTest::newRow("-09.30") << "gmt=-09.30" << true << venezialat << venezialon << -9.5;
        QTest::newRow("+14.00") << "gmt=+14.00" << true << venezialat << venezialon << 14.0;
        // Choosing emis(1) and emis(3) makes both coordinates negative.
        QTest::newRow("south west") << "emis1=;emis3=;gmt=-03.00" << true << -venezialat << -venezialon << -3.0;
        // A circle stop later in the check still returns the place; here emis(1) alone flips only
        // the latitude.
        QTest::newRow("later stop") << "circint=86;emis1=" << true << -venezialat << venezialon << 1.0;
        // When the coordinates fail, the numbers in this row are not used.
        QTest::newRow("coordinates fail") << "latitudine0=91" << false << 0.0 << 0.0 << 0.0;
    }

    void valoriluogo()
    {
        QFETCH(QString, modifiche);
        QFETCH(bool, derivati);
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        QFETCH(double, fuso);

        Impostazioni imp;
        prepara(imp, modifiche);
        InterlocutoreRegistrato utente;
        const Luogo l = controlladati(imp, utente, fogliocampi(imp)).valore;
        // When no values are expected, the result is compared with a default-built Luogo, whatever
        // its members default to.
        const Luogo atteso = derivati ? Luogo{latitudine, longitudine, fuso} : Luogo{};
        // QCOMPARE compares doubles fuzzily, so the decimal-degree sums need not match bit for
        // bit.
        QCOMPARE(l.latitudine, atteso.latitudine);
        QCOMPARE(l.longitudine, atteso.longitudine);
        QCOMPARE(l.fuso, atteso.fuso);
    }

    // The messages follow the current language; the English wording stays
    // as it is written.
    void lingue_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("modifiche");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("english latitude") << int(inglese) << "latitudine0=91" << "LATITUDE"
                                          << QString::fromUtf8("Latitude can not be more then 90°.");
        QTest::newRow("italiano latitudine") << int(italiano) << "latitudine0=91" << "LATITUDINE"
                                             << QString::fromUtf8("La latitudine non può superare 90°.");
        QTest::newRow("english longitude minutes")
            << int(inglese) << "longitudine1=60" << "longitude" << "Arc-minutes can not be more then 59.";
        QTest::newRow("italiano longitudine primi")
            << int(italiano) << "longitudine1=60" << "longitudine"
            << QString::fromUtf8("La suddivisione in primi dei gradi non può superare 59.");
        // A data-check stop adds its follow-up line after CRLF, while the coordinate stops above
        // carry no follow-up.
        QTest::newRow("english margins") << int(inglese) << "mar0=99" << "DATA CHECKING"
                                         << "Width borders can not be more then half a page.\r\nCan't proceed";
        QTest::newRow("italiano margini") << int(italiano) << "mar0=99" << "VERIFICA DATI"
                                          << QString::fromUtf8("I margini della larghezza non possono superare "
                                                               "metà pagina.\r\nNon posso procedere.");
    }

    void lingue()
    {
        QFETCH(int, lingua);
        QFETCH(QString, modifiche);
        QFETCH(QString, titolo);
        QFETCH(QString, messaggio);
        // The language is set for this row only; init restores English before the next one.
        impostalingua(lingua);
        Impostazioni imp;
        prepara(imp, modifiche);
        InterlocutoreRegistrato utente;
        const Esito e = controlladati(imp, utente, fogliocampi(imp)).esito;
        QVERIFY(!e);
        // The stop is recorded only when it is presented; the check itself records only questions.
        presenta(utente, e);
        QCOMPARE(utente.voci.size(), 2);
        QCOMPARE(utente.voci[1].titolo, titolo);
        QCOMPARE(utente.voci[1].testo, messaggio);
    }
};

// QTEST_GUILESS_MAIN runs every slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestControlli)
#include "tst_controlli.moc"
