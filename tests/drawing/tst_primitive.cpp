/*
 * Qt Test cases for the drawing primitives. The first tests are pure functions: parsing a font
 * string, converting between int colour values and QColor, choosing hour label text and colour,
 * and placing a label at the end of a segment. The rest draw through a Pennino, which wraps a
 * Pittura on a QPainter over a Registratore. The QPainter is ended, then the lines, runs, paths
 * and texts recorded in `motore` are read back. A Pennino is built with a centre in device pixels;
 * dial points have y up and are offset from it, so with centre (50, 50) the dial point (10, 10)
 * lands on (60, 40).
 */
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <limits>

#include "drawing/pittura.h"
#include "drawing/primitive.h"
#include "registratore.h"

using namespace tavo;

class TestPrimitive : public QObject {
    Q_OBJECT
private slots:
    void carattere_data()
    {
        QTest::addColumn<QString>("stringa");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("dimensione");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<bool>("corsivo");
        // Items are comma separated: name, size in points, then flags; "B" as third item makes the
        // font bold.
        QTest::newRow("plain") << "Arial, 12" << "Arial" << 12.0 << false << false;
        QTest::newRow("bold") << "Arial, 12, B" << "Arial" << 12.0 << true << false;
        QTest::newRow("italic") << "Arial, 12, I" << "Arial" << 12.0 << false << true;
        QTest::newRow("bold italic") << "Times New Roman, 8.5, B, I" << "Times New Roman" << 8.5 << true << true;
        // "X" is not "B", so the font is not bold, while the fourth item "Y" still turns italic
        // on.
        QTest::newRow("anything after the third item is italic") << "Arial, 9, X, Y" << "Arial" << 9.0 << false
                                                                  << true;
        QTest::newRow("name alone") << "Courier New" << "Courier New" << 10.0 << false << false;
        // A size that does not start with a number falls back to 10, the same as a name given
        // alone.
        QTest::newRow("size not a number") << "Arial, big" << "Arial" << 10.0 << false << false;
        // Only the leading number is read, so "14pt" gives 14.
        QTest::newRow("size with a tail") << "Arial, 14pt" << "Arial" << 14.0 << false << false;
        // Sizes outside 1..500 points measure as nothing or as infinity.
        QTest::newRow("huge size") << "Arial, 99999999999999999999" << "Arial" << 500.0 << false << false;
        // 0.001 is raised to the 1 point floor; the "B" after it still counts.
        QTest::newRow("tiny size") << "Arial, 0.001, B" << "Arial" << 1.0 << true << false;
    }
    void carattere()
    {
        QFETCH(QString, stringa);
        QFETCH(QString, nome);
        QFETCH(double, dimensione);
        QFETCH(bool, grassetto);
        QFETCH(bool, corsivo);
        const Carattere c = leggicarattere(stringa);
        QCOMPARE(c.nome, nome);
        QCOMPARE(c.dimensione, dimensione);
        QCOMPARE(c.grassetto, grassetto);
        QCOMPARE(c.corsivo, corsivo);
        // The QFont must carry the same weight, slant and size as the parsed fields, sizes clamped
        // included.
        const QFont f = c.font();
        QCOMPARE(f.bold(), grassetto);
        QCOMPARE(f.italic(), corsivo);
        QCOMPARE(f.pointSizeF(), dimensione);
    }

    // Colour values keep red in the low byte, the reverse of QRgb: both ways.
    void colore_data()
    {
        QTest::addColumn<int>("valore");
        QTest::addColumn<QColor>("colore");
        // 0x0080FF splits into low byte FF (red), middle 80 (green) and high 00 (blue), giving
        // (255, 128, 0).
        QTest::newRow("orange") << 0x0080FF << QColor(255, 128, 0);
        QTest::newRow("three bytes apart") << 0x123456 << QColor(0x56, 0x34, 0x12);
        QTest::newRow("black") << 0 << QColor(0, 0, 0);
        QTest::newRow("white") << 0xFFFFFF << QColor(255, 255, 255);
    }
    void colore()
    {
        QFETCH(int, valore);
        QFETCH(QColor, colore);
        QCOMPARE(qcolore(valore), colore);
        // The inverse conversion must give back the same int, so both directions are checked on
        // each row.
        QCOMPARE(valorecolore(colore), valore);
    }

    // Hour numbers and the colour they leave in force (-1: unchanged).
    void testoora_data()
    {
        QTest::addColumn<int>("minuti");
        QTest::addColumn<bool>("secondaria");
        QTest::addColumn<int>("principale");
        QTest::addColumn<int>("secondario");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("colore");
        // These two colours go into the settings as the hours and minutes colours, so a row can
        // say which one was set.
        constexpr int ore = 0x111111, minuti = 0x222222;
        // A principal style of 0 numbers nothing and sets no colour.
        QTest::newRow("none") << 600 << false << 0 << 1 << "" << -1;
        // 840 minutes is 14:00, written in arabic on the 24 hour count.
        QTest::newRow("arabic 24") << 840 << false << 1 << 0 << "14" << ore;
        QTest::newRow("arabic 24, hour 0") << 0 << false << 1 << 0 << "0" << ore;
        // Styles 2 and 3 are the roman 24 hour counts, differing only in writing four as IIII or
        // IV; 240 minutes is hour 4.
        QTest::newRow("roman 24 IIII, 4") << 240 << false << 2 << 0 << "IIII" << ore;
        QTest::newRow("roman 24 IV, 4") << 240 << false << 3 << 0 << "IV" << ore;
        QTest::newRow("roman 24 IIII, 14") << 840 << false << 2 << 0 << "XIV" << ore;
        // Hour 0 has no roman numeral, so the text is empty, yet the hours colour is still set.
        QTest::newRow("roman 24, hour 0 blank") << 0 << false << 3 << 0 << "" << ore;
        QTest::newRow("roman 24, 24") << 1440 << false << 3 << 0 << "XXIV" << ore;
        // The 12 hour arabic count folds 900 minutes (15 h) to 3, and both noon and 24 h to 12.
        QTest::newRow("arabic 12, 15") << 900 << false << 4 << 0 << "3" << ore;
        QTest::newRow("arabic 12, 12") << 720 << false << 4 << 0 << "12" << ore;
        QTest::newRow("arabic 12, 24") << 1440 << false << 4 << 0 << "12" << ore;
        QTest::newRow("roman 12 IIII, 16") << 960 << false << 5 << 0 << "IIII" << ore;
        QTest::newRow("roman 12 IV, 16") << 960 << false << 6 << 0 << "IV" << ore;
        QTest::newRow("roman 12, 24") << 1440 << false << 6 << 0 << "XII" << ore;
        // 1500 minutes is hour 25, beyond the numerals, so no text, but the colour is still set.
        QTest::newRow("roman 12, 25 past the table") << 1500 << false << 6 << 0 << "" << ore;
        // Secondary lines are minute lines: minute 10 is numbered and sets the minutes colour.
        QTest::newRow("minute 10 sets its colour") << 610 << true << 1 << 1 << "10" << minuti;
        // Minute 30 is numbered but leaves the colour as it was.
        QTest::newRow("minute 30 keeps the colour") << 630 << true << 1 << 1 << "30" << -1;
        QTest::newRow("minute 15 unnumbered") << 615 << true << 1 << 1 << "" << -1;
        QTest::newRow("minute 5 unnumbered") << 605 << true << 1 << 1 << "" << -1;
        // With a secondary style of 0, minute lines get no number.
        QTest::newRow("minutes not wanted") << 610 << true << 1 << 0 << "" << -1;
    }
    void testoora()
    {
        QFETCH(int, minuti);
        QFETCH(bool, secondaria);
        QFETCH(int, principale);
        QFETCH(int, secondario);
        QFETCH(QString, testo);
        QFETCH(int, colore);
        // The settings are passed as principal style, secondary style, hours colour, minutes
        // colour.
        const TestoOra t = calcolatestoora(minuti, secondaria, {principale, secondario, 0x111111, 0x222222});
        QCOMPARE(t.testo, testo);
        QCOMPARE(t.colore, colore);
    }

    // The label rule puts the box centre on the segment's extension, its near
    // edge on the end point.
    void etichetta_data()
    {
        QTest::addColumn<QPointF>("da");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("centro");
        // Box 20 x 10: going up, the half height 5 is added past the end point, 50 + 5 = 55.
        QTest::newRow("vertical up") << QPointF(0, 0) << QPointF(0, 50) << QPointF(0, 55);
        QTest::newRow("vertical down") << QPointF(3, 0) << QPointF(3, -50) << QPointF(3, -55);
        // Going sideways, the half width 10 is added instead: 50 + 10 = 60.
        QTest::newRow("horizontal left") << QPointF(0, 0) << QPointF(-50, 0) << QPointF(-60, 0);
        QTest::newRow("horizontal right") << QPointF(0, 7) << QPointF(50, 7) << QPointF(60, 7);
        // The centre slides along the direction until the end point meets the box edge: at (15,
        // 15) the offset 5 reaches the half height first.
        QTest::newRow("steep diagonal") << QPointF(0, 0) << QPointF(10, 10) << QPointF(15, 15);
        // Direction (-4, 1): the offset (-10, 2.5) hits the half width 10 while 2.5 is still under
        // the half height 5.
        QTest::newRow("flat diagonal") << QPointF(0, 0) << QPointF(-40, 10) << QPointF(-50, 12.5);
        // With no direction the box is centred on the end point itself.
        QTest::newRow("zero length") << QPointF(5, 5) << QPointF(5, 5) << QPointF(5, 5);
    }
    void etichetta()
    {
        QFETCH(QPointF, da);
        QFETCH(QPointF, a);
        QFETCH(QPointF, centro);
        QCOMPARE(centroetichetta(QSizeF(20, 10), da, a), centro);
        // A text that measures nothing sits on the end point, never at 0/0.
        for (const QSizeF vuota : {QSizeF(0, 0), QSizeF(20, 0), QSizeF(0, 10)})
            QCOMPARE(centroetichetta(vuota, da, a), a);
    }

    // On a device: the text sits in the upper left of the enlarged box, whose
    // bottom edge is the end of an upward segment; a zero-length segment
    // centres the text on the point.
    void scrivitesto()
    {
        Registratore r(400, 400);
        QPainter p(&r);
        Pittura pittura(p);
        // The dial origin sits at device (200, 200).
        Pennino penna(pittura, {200, 200});
        // 0x0000FF has FF in the low byte, so the text is recorded red.
        penna.impostacarattere(leggicarattere("Arial, 12"), 0x0000FF);
        const QFontMetricsF m(penna.font(), &r);
        const double w = m.horizontalAdvance("N"), h = m.height();

        // Dial (0, 50) with y up is device (200, 150): the upward segment ends on the bottom edge
        // of the label box.
        penna.scrivitesto("N", {0, 0}, {0, 50});
        // Dial (10, 10) is device (210, 190); with zero length the plain text box is centred
        // there.
        penna.scrivitesto("N", {10, 10}, {10, 10});
        p.end();
        const auto& t = r.motore.testi;
        QCOMPARE(t.size(), std::size_t(2));
        QCOMPARE(t[0].testo, QStringLiteral("N"));
        QCOMPARE(t[0].colore, QColor(Qt::red));
        // Glyph positions are kept in 1/64 pixel.
        // Box 1.1w x 1.1h centred on x = 200, bottom on Y = 150.
        QVERIFY(qAbs(t[0].base.x() - (200 - 1.1 * w / 2)) < 0.02);
        // The baseline lies one ascent below the box top, 150 - 1.1h.
        QVERIFY(qAbs(t[0].base.y() - (150 - 1.1 * h + m.ascent())) < 0.02);
        QVERIFY(qAbs(t[1].base.x() - (210 - w / 2)) < 0.02);
        QVERIFY(qAbs(t[1].base.y() - (190 - h / 2 + m.ascent())) < 0.02);
    }

    // A patterned style keeps the width left by the previous segment.
    void stili()
    {
        Registratore r(100, 100);
        QPainter p(&r);
        Pittura pittura(p);
        Pennino penna(pittura, {50, 50});
        // The fourth argument is a colour value; style codes 1, 2 and 3 are patterns, 4, 9 and 11
        // are solid.
        penna.tracciasegmento({0, 0}, {10, 0}, 1, 0);  // dashed, the starting width
        penna.tracciasegmento({0, 0}, {10, 0}, 9, 0);  // solid 6
        penna.tracciasegmento({0, 0}, {10, 0}, 2, 0);  // dotted, still 6
        penna.tracciasegmento({0, 0}, {10, 0}, 4, 0);  // solid 1
        // Style 11 draws solid at width 8; 0x00FF00 is green whichever byte is red.
        penna.tracciasegmento({0, 0}, {10, 0}, 11, 0x00FF00);
        // Dash-dot keeps the width 8 left by the previous segment.
        penna.tracciasegmento({0, 0}, {10, 0}, 3, 0);
        p.end();
        const auto& l = r.motore.linee;
        QCOMPARE(l.size(), std::size_t(6));
        // One expected style and width for each recorded segment, in drawing order.
        const std::pair<Qt::PenStyle, double> attesi[] = {{Qt::DashLine, 1}, {Qt::SolidLine, 6}, {Qt::DotLine, 6},
                                                          {Qt::SolidLine, 1}, {Qt::SolidLine, 8}, {Qt::DashDotLine, 8}};
        for (std::size_t i = 0; i < l.size(); ++i) {
            QCOMPARE(l[i].penna.style(), attesi[i].first);
            QCOMPARE(l[i].penna.widthF(), attesi[i].second);
        }
        QCOMPARE(l[4].penna.color(), QColor(Qt::green));
        // Dial y up: (10, 0) is right of the centre, on the device row of the centre.
        QCOMPARE(l[0].linea, QLineF(50, 50, 60, 50));
    }

    // A run: one stroke with round ends when solid; segment by segment when
    // patterned or when a point is not finite (only the segments it touches
    // are refused, and counted).
    void tratto_data()
    {
        // Style 5 is solid at width 2; style 1 is dashed.
        QTest::addColumn<int>("stile");
        QTest::addColumn<bool>("finito");
        QTest::addColumn<int>("polilinee");
        QTest::addColumn<int>("linee");
        QTest::addColumn<int>("scartati");
        QTest::newRow("solid") << 5 << true << 1 << 0 << 0;
        QTest::newRow("dashed") << 1 << true << 0 << 3 << 0;
        // The infinite point touches the second and third segments: both are refused and counted,
        // and only the first is drawn, as a single line.
        QTest::newRow("solid, a point at infinity") << 5 << false << 0 << 1 << 2;
    }
    void tratto()
    {
        QFETCH(int, stile);
        QFETCH(bool, finito);
        QFETCH(int, polilinee);
        QFETCH(int, linee);
        QFETCH(int, scartati);
        Registratore r(100, 100);
        QPainter p(&r);
        Pittura pittura(p);
        Pennino penna(pittura, {50, 50});
        // Only the third point's y changes, so the case is chosen by this one value.
        const double y = finito ? 10 : std::numeric_limits<double>::infinity();
        // Colour 0x0000FF has FF in its low byte, hence the red checked below.
        penna.tracciatratto(QPolygonF{{0, 0}, {10, 0}, {10, y}, {20, 20}}, stile, 0x0000FF);
        p.end();
        QCOMPARE(int(r.motore.polilinee.size()), polilinee);
        QCOMPARE(int(r.motore.linee.size()), linee);
        QCOMPARE(penna.scartati(), scartati);
        if (polilinee) {
            const auto& t = r.motore.polilinee[0];
            // Each dial point is mapped to device pixels: (10, 10) becomes (60, 40), (20, 20)
            // becomes (70, 30).
            QCOMPARE(t.punti, (QPolygonF{{50, 50}, {60, 50}, {60, 40}, {70, 30}}));
            QCOMPARE(t.penna.joinStyle(), Qt::BevelJoin);
            QCOMPARE(t.penna.capStyle(), Qt::RoundCap);
            QCOMPARE(t.penna.widthF(), 2.0);
            QCOMPARE(t.penna.color(), QColor(Qt::red));
        }
        // In the patterned and refused cases the first segment is drawn alone.
        if (linee) QCOMPARE(r.motore.linee[0].linea, QLineF(50, 50, 60, 50));
    }

    // On an image a wide run is filled as its outline: the pixels are those
    // of Qt's own stroke with round ends and bevelled joins, but at the edges
    // of the antialiasing and at the mitred corners of a sharp turn.
    void contorno_data()
    {
        QTest::addColumn<QPolygonF>("linea");
        QTest::addColumn<double>("larghezza");
        QTest::newRow("straight") << QPolygonF{{20, 20}, {180, 150}} << 9.0;
        QTest::newRow("curve") << QPolygonF{{20, 100}, {60, 60}, {100, 50}, {140, 60}, {180, 100}} << 6.0;
        QTest::newRow("zigzag") << QPolygonF{{20, 20}, {180, 40}, {20, 60}, {180, 80}} << 5.0;
        QTest::newRow("folding back, repeated points")
            << QPolygonF{{30, 100}, {170, 100}, {170, 100}, {40, 110}} << 7.0;
        QTest::newRow("no length") << QPolygonF{{100, 100}, {100, 100}} << 8.0;
    }
    void contorno()
    {
        QFETCH(QPolygonF, linea);
        QFETCH(double, larghezza);
        // Paints the same run either as Qt's stroke or as the filled outline from contornotratto,
        // given half the width.
        const auto immagine = [&](bool riempita) {
            QImage i(200, 200, QImage::Format_RGB32);
            i.fill(Qt::white);
            QPainter p(&i);
            p.setRenderHint(QPainter::Antialiasing);
            if (riempita) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                // Winding fill keeps areas filled where the outline crosses itself, as on the fold
                // back.
                p.drawPolygon(contornotratto(linea, larghezza / 2), Qt::WindingFill);
            } else {
                p.setPen(QPen(Qt::black, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
                p.drawPolyline(linea);
            }
            return i;
        };
        const QImage tratto = immagine(false), riempito = immagine(true);
        int inchiostro = 0, diversi = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                // Grey levels of the same pixel in both images.
                const int a = qGray(tratto.pixel(x, y)), b = qGray(riempito.pixel(x, y));
                // Ink is counted on Qt's stroke: pixels darker than mid grey.
                inchiostro += a < 128;
                // A difference over 64 counts as a differing pixel; antialiased edges give small
                // ones.
                diversi += std::abs(a - b) > 64;
                // No pixel may differ by more than half the grey range.
                QVERIFY2(std::abs(a - b) <= 128, qPrintable(QStringLiteral("%1, %2: %3 against %4").arg(x).arg(y).arg(a).arg(b)));
            }
        const QRectF estensione = linea.boundingRect();
        // The zero-length run must leave no ink, and every other run must leave some.
        QCOMPARE(inchiostro > 0, estensione.width() + estensione.height() > 0);
        // Differing pixels may be at most one fiftieth of the inked ones.
        QVERIFY2(diversi * 50 <= inchiostro, qPrintable(QStringLiteral("%1 of %2").arg(diversi).arg(inchiostro)));
    }

    // Arcs keep their angles and run counterclockwise with y up; painted,
    // a circle of 100 mm stays within a thousandth of a millimetre of the
    // true circle, and its ends are exact.
    void arco_data()
    {
        QTest::addColumn<double>("inizio");
        QTest::addColumn<double>("fine");
        QTest::newRow("odd angles") << 0.123456 << 1.0;
        QTest::newRow("whole circle") << 0.0 << 2 * M_PI;
        QTest::newRow("across the direction 0") << -0.5 << 2.0;
    }
    void arco()
    {
        QFETCH(double, inizio);
        QFETCH(double, fine);
        // At 2540 dpi one millimetre is 100 pixels, so the radius is 10000 pixels.
        const double pixelmm = 2540 / 25.4, r = 100 * pixelmm;
        const QPointF c(12000, 15000);
        // The device is large enough to hold the whole circle around the centre.
        Registratore registratore(24000, 30000, 2540);
        QPainter p(&registratore);
        Pittura pittura(p);
        Pennino penna(pittura, c);
        // Width 3 is set beforehand and must be carried by the arc.
        penna.impostapenna(3);
        // 0xFF0000 has FF in the high byte, so the arc is recorded blue.
        penna.tracciaarco({r, inizio, fine}, 0xFF0000);
        p.end();
        QCOMPARE(registratore.motore.percorsi.size(), std::size_t(1));
        const auto& registrato = registratore.motore.percorsi[0];
        QCOMPARE(registrato.penna.widthF(), 3.0);
        QCOMPARE(registrato.penna.color(), QColor(Qt::blue));
        const QPainterPath& path = registrato.percorso;
        // Dial angle to device point: y is flipped, hence the minus on the sine.
        const auto punto = [&](double a) { return QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a)); };
        // 1e-9 of the radius is 1e-5 pixels: the ends must be exact.
        QVERIFY(QLineF(path.elementAt(0), punto(inizio)).length() < 1e-9 * r);
        QVERIFY(QLineF(path.elementAt(path.elementCount() - 1), punto(fine)).length() < 1e-9 * r);
        double peggiore = 0;
        // 2001 samples along the path; the worst radial error must stay under 0.1 pixel, a
        // thousandth of a millimetre.
        for (int i = 0; i <= 2000; ++i)
            peggiore = std::max(peggiore, std::abs(QLineF(c, path.pointAtPercent(i / 2000.0)).length() - r));
        QVERIFY2(peggiore / pixelmm < 0.001, qPrintable(QString::number(peggiore / pixelmm)));
        qInfo("largest distance from the circle: %.3g mm", peggiore / pixelmm);
        // Through the middle angle.
        const double m = (inizio + fine) / 2;
        // A path that ran clockwise would pass elsewhere at half its length, except on the whole
        // circle, where both senses meet at angle pi; 0.01 of the radius is 100 pixels.
        QVERIFY(QLineF(path.pointAtPercent(0.5), punto(m)).length() < 0.01 * r);
    }
};

QTEST_MAIN(TestPrimitive)
#include "tst_primitive.moc"
