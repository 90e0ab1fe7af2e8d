/*
 * Checks how the notes of a dial are composed and placed. `componilegenda` turns settings and a
 * date into numbered text slots, counting the non-empty ones in `numero`. `stampalegenda` draws
 * them on a recording device against a fixed `Risultato`. The helpers below replay a drawing and
 * measure each recorded text with font metrics on a device of the same resolution, so positions
 * compare exactly. Questions and beeps go to `InterlocutoreRegistrato`, which answers from a
 * queued list of booleans and logs every exchange in `voci`.
 */
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include "drawing/pittura.h"
#include "printing/legenda.h"
#include "registratore.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;
using namespace std::chrono;

namespace {

// An A4 page at 300 dpi with a dial of R = 1000 px centred across; the box
// height is set per test.
constexpr int larghezza = 2480, altezza = 3508, dpi = 300;
// Paper surface of the fixed page, with the same resolution on both axes.
const Pagina pagina{Superficie::carta, larghezza, altezza, dpi, dpi};

// `altezzadial` is E: 2000 (2R) gives room below the centre, 1000 (R) a half-circle. The four
// margins all differ, so a test that measures from the wrong one fails.
Risultato bussola(double altezzadial)
{
    Risultato r;
    r.raggio = 1000;
    r.altezzadial = altezzadial;
    r.centro = QPointF(1240, 1300);
    r.margine[0] = 171;  // top
    r.margine[1] = 183;  // bottom
    r.margine[2] = 195;  // right
    r.margine[3] = 207;  // left
    return r;
}

// One drawing's record: the texts, the count of every other device operation, the painter font
// just before `end()`, and the dialog log.
struct Stampa {
    std::vector<MotoreRegistratore::Testo> scritte;
    int altri = 0;
    QFont caratterefinale;
    QList<InterlocutoreRegistrato::Voce> voci;
};

// `risposte` feeds the Yes/No questions in order. The "Sentinel" font is set before drawing, so a
// legend that draws nothing must leave it in place.
Stampa stampa(const Impostazioni& imp, const Risultato& r, QList<bool> risposte = {})
{
    Registratore dispositivo(larghezza, altezza, dpi);
    InterlocutoreRegistrato utente(std::move(risposte));
    QPainter pittore(&dispositivo);
    pittore.setFont(QFont(QStringLiteral("Sentinel"), 33));
    Pittura pittura(pittore);
    stampalegenda(pittura, imp, componilegenda(imp, 2001y / 12 / 25), pagina, r, utente);
    // The font is read while the painter is still active, before `end()`.
    Stampa s{{}, 0, pittore.font(), utente.voci};
    pittore.end();
    s.scritte = dispositivo.motore.testi;
    // Non-text operations; 0 means no boxes, lines or fills came with the notes.
    s.altri = int(dispositivo.motore.operazioni() - dispositivo.motore.testi.size());
    return s;
}

// Top edge and width of a recorded text on the recording device.
double cima(const MotoreRegistratore::Testo& s)
{
    // Top edge is the baseline y minus the ascent, measured on a device with the drawing's size
    // and dpi.
    Registratore d(larghezza, altezza, dpi);
    return s.base.y() - QFontMetricsF(s.font, &d).ascent();
}
double larghezzatesto(const MotoreRegistratore::Testo& s)
{
    Registratore d(larghezza, altezza, dpi);
    return QFontMetricsF(s.font, &d).horizontalAdvance(s.testo);
}
double altezzariga(const MotoreRegistratore::Testo& s)
{
    Registratore d(larghezza, altezza, dpi);
    return QFontMetricsF(s.font, &d).height();
}

}  // namespace

class TestLegenda : public QObject {
    Q_OBJECT
private slots:
    void init() { impostalingua(inglese); }

    void righe_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<bool>("nord");
        QTest::addColumn<bool>("est");
        QTest::addColumn<QStringList>("attese");
        // Slot 5 (summer time) is empty without a zone, so seven slots hold six lines.
        QTest::newRow("english, N and E")
            << inglese << true << true
            << QStringList{u"solar compass"_qs, u"Venezia - San Marco"_qs, u"latitude 45° 26' 15\" N"_qs,
                           u"longitude 12° 20' 07\" E"_qs, u"GMT +01.00"_qs, QString(), u"date 25 december 2001"_qs};
        QTest::newRow("italiano, S and W")
            << italiano << false << false
            << QStringList{u"bussola"_qs, u"Venezia - San Marco"_qs, u"latitudine 45° 26' 15\" S"_qs,
                           u"longitudine 12° 20' 07\" W"_qs, u"GMT +01.00"_qs, QString(), u"data 25 dicembre 2001"_qs};
    }
    void righe()
    {
        QFETCH(int, lingua);
        QFETCH(bool, nord);
        QFETCH(bool, est);
        QFETCH(QStringList, attese);
        impostalingua(lingua);
        Impostazioni imp;
        caricaavvio(imp);
        // Two choices in the same group: indexes 0/1 give N/S and 2/3 give E/W, as the expected
        // rows show.
        imp.scegli({"emis", nord ? 0 : 1});
        imp.scegli({"emis", est ? 2 : 3});
        const Legenda l = componilegenda(imp, 2001y / 12 / 25);
        // Six non-empty slots of seven.
        QCOMPARE(l.numero, 6);
        QCOMPARE(QStringList(l.righe.begin(), l.righe.end()), attese);
    }

    // Unwanted lines leave their slots empty; the date is the one given, day
    // without a leading zero.
    void righeassenti()
    {
        Impostazioni imp;
        caricaavvio(imp);
        // Turning off leg 1 and leg 3 empties slots 1 and 3 but keeps their positions, so `numero`
        // drops from 6 to 4.
        imp.impostaspunta({"leg", 1}, 0);
        imp.impostaspunta({"leg", 3}, 0);
        const Legenda l = componilegenda(imp, 2024y / 3 / 1);
        QCOMPARE(l.numero, 4);
        QVERIFY(l.righe[1].isEmpty());
        QVERIFY(l.righe[3].isEmpty());
        QCOMPARE(l.righe[6], u"date 1 march 2024"_qs);
    }

    // A zone is named beside the GMT row, and the days of the cycle on
    // another offset are given with it; Sydney's summer runs over the new
    // year, so its cycle has two such stretches.
    void righezona_data()
    {
        QTest::addColumn<QString>("zona");
        // `gmt` is a row of a list; the expected text gives the offset each row stands for.
        QTest::addColumn<int>("gmt");
        QTest::addColumn<QString>("fuso");
        QTest::addColumn<QString>("legale");
        QTest::newRow("Rome") << u"Europe/Rome"_qs << 1 << u"GMT +01.00 (Europe/Rome)"_qs
                              << u"summer time 2001-03-25 \u2013 2001-10-27 (+02.00)"_qs;
        QTest::newRow("Sydney") << u"Australia/Sydney"_qs << 14 << u"GMT +10.00 (Australia/Sydney)"_qs
                                << u"summer time 2001-01-01 \u2013 2001-03-24 (+11.00), "
                                   u"2001-10-28 \u2013 2001-12-31 (+11.00)"_qs;
        QTest::newRow("Kathmandu") << u"Asia/Kathmandu"_qs << 30 << u"GMT +05.45 (Asia/Kathmandu)"_qs << QString();
    }
    void righezona()
    {
        QFETCH(QString, zona);
        QFETCH(int, gmt);
        QFETCH(QString, fuso);
        QFETCH(QString, legale);
        Impostazioni imp;
        caricaavvio(imp);
        QVERIFY(imp.impostatesto("zona", zona));
        QVERIFY(imp.impostariga("gmt", gmt));
        const Legenda l = componilegenda(imp, 2001y / 12 / 25);
        QCOMPARE(l.righe[4], fuso);
        QCOMPARE(l.righe[5], legale);
        // A zone with summer time fills slot 5, raising the count from 6 to 7; Kathmandu leaves it
        // empty.
        QCOMPARE(l.numero, legale.isEmpty() ? 6 : 7);
    }

    void nessunariga()
    {
        Impostazioni imp;
        caricaavvio(imp);
        // Position 2 is the centre; 0 is left and 1 is right, as in `sud_data`.
        imp.scegli({"posizleg", 2});
        // Turning off leg 0–5 leaves nothing to print. `solodata` keeps leg 5 and gets only the
        // date.
        for (int i = 0; i < 6; ++i)
            imp.impostaspunta({"leg", i}, 0);
        // With no line, nothing at all may be drawn or asked, and the starting font stays.
        const Stampa s = stampa(imp, bussola(2000));
        QVERIFY(s.scritte.empty());
        QCOMPARE(s.altri, 0);
        QCOMPARE(s.caratterefinale.family(), u"Sentinel"_qs);
        QVERIFY(s.voci.isEmpty());
    }

    // One line in the centre: centred on its own width, its top 0.05 R below
    // the centre, in the notes font and colour.
    void solodata()
    {
        Impostazioni imp;
        caricaavvio(imp);
        imp.scegli({"posizleg", 2});
        for (int i = 0; i < 5; ++i)
            imp.impostaspunta({"leg", i}, 0);
        imp.impostacarattere("legcar", u"Arial, 14, B"_qs);
        const Stampa s = stampa(imp, bussola(2000));
        QCOMPARE(int(s.scritte.size()), 1);
        const auto& riga = s.scritte[0];
        QCOMPARE(riga.testo, u"date 25 december 2001"_qs);
        QCOMPARE(riga.font.pointSizeF(), 14.0);
        QVERIFY(riga.font.bold());
        // Blue is the notes colour of the start values.
        QCOMPARE(riga.colore, QColor(0, 0, 255));
        // Centred on its own width: with a text w pixels wide, the baseline starts at 1240 − w/2.
        QCOMPARE(riga.base.x() + larghezzatesto(riga) / 2, 1240.0);
        // Top at centre y plus 0.05 R: 1300 + 0.05 × 1000 = 1350.
        QCOMPARE(cima(riga), 1300.0 + 50);
        QVERIFY(s.voci.isEmpty());
    }

    // Six lines do not fit under the centre of a half-circle dial (E = R):
    // the answers choose no notes, the top left or the top right.
    void centrotroppoalto_data()
    {
        QTest::addColumn<QList<bool>>("risposte");
        QTest::addColumn<int>("domande");
        QTest::addColumn<QString>("lato");
        QTest::newRow("Yes: delete") << QList<bool>{true} << 1 << u"none"_qs;
        QTest::newRow("No, Yes: left") << QList<bool>{false, true} << 2 << u"left"_qs;
        QTest::newRow("No, No: right") << QList<bool>{false, false} << 2 << u"right"_qs;
    }
    void centrotroppoalto()
    {
        QFETCH(QList<bool>, risposte);
        QFETCH(int, domande);
        QFETCH(QString, lato);
        Impostazioni imp;
        caricaavvio(imp);
        imp.scegli({"posizleg", 2});
        // E = R leaves no room for six lines under the centre.
        const Risultato r = bussola(1000);
        const Stampa s = stampa(imp, r, risposte);

        // A beep, then one entry per question. Yes to "delete" ends after one question; No leads
        // to "left", whose answer picks the side.
        QCOMPARE(s.voci.size(), domande + 1);
        QCOMPARE(s.voci[0].tipo, InterlocutoreRegistrato::Voce::beep);
        QCOMPARE(s.voci[1].titolo, u"DIMENSIONS CHECKING"_qs);
        QCOMPARE(s.voci[1].testo, u"Notes get over the margin.\r\nDelete printing notes ?"_qs);
        if (domande == 2) {
            QCOMPARE(s.voci[2].titolo, u"DIMENSIONS CHECKING"_qs);
            QCOMPARE(s.voci[2].testo, u"Print notes on left ?"_qs);
        }

        if (lato == u"none") {
            QVERIFY(s.scritte.empty());
            return;
        }
        QCOMPARE(int(s.scritte.size()), 6);
        // A side block starts on the top margin (171) and steps down one line height per line.
        QCOMPARE(cima(s.scritte[0]), r.margine[0]);
        for (int i = 0; i < 6; ++i) {
            const auto& riga = s.scritte[i];
            QCOMPARE(cima(riga), r.margine[0] + i * altezzariga(riga));
            // Left lines start on the left margin (207). Right lines end on the page width minus
            // the right margin: 2480 − 195 = 2285.
            if (lato == u"left")
                QCOMPARE(riga.base.x(), r.margine[3]);
            else
                QCOMPARE(riga.base.x() + larghezzatesto(riga), larghezza - r.margine[2]);
        }
    }

    // Southern place: the centre block stands above the centre, its last line
    // ending 0.05 R above it; the side blocks end on the bottom margin.
    void sud_data()
    {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<double>("fine");
        // Centre block ends 0.05 R above the centre: 1300 − 50 = 1250. Side blocks end on the
        // bottom margin: 3508 − 183 = 3325.
        QTest::newRow("centre") << 2 << 1300.0 - 50;
        QTest::newRow("left") << 0 << double(altezza - 183);
        QTest::newRow("right") << 1 << double(altezza - 183);
    }
    void sud()
    {
        QFETCH(int, posizione);
        QFETCH(double, fine);
        Impostazioni imp;
        caricaavvio(imp);
        imp.scegli({"emis", 1});
        imp.scegli({"posizleg", posizione});
        // With slot 1 off, the five remaining lines are packed with no empty row between them.
        imp.impostaspunta({"leg", 1}, 0);  // a gap in the slots closes up
        const Stampa s = stampa(imp, bussola(2000));
        QVERIFY(s.voci.isEmpty());
        QCOMPARE(int(s.scritte.size()), 5);
        const double h = altezzariga(s.scritte[0]);
        // Line i's top is fine − (5 − i)·h, so the last line (i = 4) spans fine − h to fine.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(cima(s.scritte[i]), fine - (5 - i) * h);
        if (posizione == 2) {
            // Width of the block is its widest line.
            double w = 0;
            for (const auto& riga : s.scritte)
                w = std::max(w, larghezzatesto(riga));
            for (const auto& riga : s.scritte)
                QCOMPARE(riga.base.x(), 1240 - w / 2);
        }
    }
};

QTEST_MAIN(TestLegenda)
#include "tst_legenda.moc"
