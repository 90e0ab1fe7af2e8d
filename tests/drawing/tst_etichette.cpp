#include <QTest>

#include "drawing/etichette.h"

using namespace tavo;

namespace {

// A label 20 wide and 10 tall centred at (x, y), sliding along (ux, uy).
Etichetta etichetta(double x, double y, double ux = 0, double uy = 1)
{
    return {{{x, y}, {20, 10}}, {ux, uy}};
}

using Centri = QList<QPointF>;
const QPointF fuori(1e300, 1e300);  // a label left out

Centri centri(const std::vector<Etichetta>& etichette, const std::vector<Scatola>& ostacoli)
{
    Centri c;
    for (const auto& p : collocaetichette(etichette, ostacoli)) c << p.value_or(fuori);
    return c;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Etichetta>)
Q_DECLARE_METATYPE(std::vector<Scatola>)

class TestEtichette : public QObject {
    Q_OBJECT
private slots:
    void collocazione_data()
    {
        QTest::addColumn<std::vector<Etichetta>>("etichette");
        QTest::addColumn<std::vector<Scatola>>("ostacoli");
        QTest::addColumn<Centri>("attesi");
        QTest::addColumn<bool>("accanto");  // a label may stay on a line beside its own
        const Scatola nord{{0, 50}, {2, 100}};  // a North line 2 wide from 0 to 100

        QTest::newRow("apart: both stay") << std::vector{etichetta(0, 0), etichetta(30, 0)} << std::vector<Scatola>{}
                                          << Centri{{0, 0}, {30, 0}} << false;
        QTest::newRow("touching: both stay") << std::vector{etichetta(0, 0), etichetta(20, 0)}
                                             << std::vector<Scatola>{} << Centri{{0, 0}, {20, 0}} << false;
        // The second slides up its line until it clears the first: 10 - 4.
        QTest::newRow("overlap: the later one moves outward")
            << std::vector{etichetta(0, 0), etichetta(5, 4)} << std::vector<Scatola>{} << Centri{{0, 0}, {5, 10}} << false;
        // Inward is the shorter way here: 6 down against 14 up.
        QTest::newRow("overlap: the least slide, inward")
            << std::vector{etichetta(0, 0), etichetta(5, -4)} << std::vector<Scatola>{} << Centri{{0, 0}, {5, -10}} << false;
        // Sliding along its own line, here the x axis: it clears 20 from the first.
        QTest::newRow("diagonal line")
            << std::vector{etichetta(0, 0), etichetta(5, 0, 1, 0)} << std::vector<Scatola>{} << Centri{{0, 0}, {20, 0}} << false;
        // The North line is cleared like a label: from x 5 (half 10 + 1 = 11) to 11.
        QTest::newRow("North line") << std::vector{etichetta(5, 40, 1, 0)} << std::vector{nord}
                                    << Centri{{11, 40}} << false;
        // A label whose line runs beside the North line cannot clear it along
        // that line: it stays rather than go; one across it must clear it.
        QTest::newRow("beside the North line: kept") << std::vector{etichetta(0, 40)} << std::vector{nord}
                                                     << Centri{{0, 40}} << true;
        QTest::newRow("across the North line: left out")
            << std::vector{etichetta(0, 40, 0.6, 0.8)} << std::vector{nord} << Centri{fuori} << true;
        // A cardinal letter never moves; the label that covers it does.
        QTest::newRow("cardinal letter") << std::vector{etichetta(0, 0, 0, 0), etichetta(0, 2)}
                                         << std::vector<Scatola>{} << Centri{{0, 0}, {0, 10}} << false;
        // A label free where it stands keeps its place even when the one
        // that must move would want it: that one goes past it.
        QTest::newRow("free labels keep their places")
            << std::vector{etichetta(0, 0), etichetta(0, 3), etichetta(0, 14)} << std::vector<Scatola>{}
            << Centri{{0, 0}, {0, -10}, {0, 14}} << false;
        // Nowhere to go within one and a half heights: left out.
        QTest::newRow("no room: left out")
            << std::vector{etichetta(0, 0), etichetta(0, 1), etichetta(0, 12), etichetta(0, -12)}
            << std::vector<Scatola>{} << Centri{{0, 0}, fuori, {0, 12}, {0, -12}} << false;
    }
    void collocazione()
    {
        QFETCH(std::vector<Etichetta>, etichette);
        QFETCH(std::vector<Scatola>, ostacoli);
        QFETCH(Centri, attesi);
        QFETCH(bool, accanto);
        const Centri visti = centri(etichette, ostacoli);
        QCOMPARE(visti.size(), attesi.size());
        for (qsizetype i = 0; i < visti.size(); ++i) {
            QVERIFY2(std::abs(visti[i].x() - attesi[i].x()) < 1e-6 && std::abs(visti[i].y() - attesi[i].y()) < 1e-6,
                     qPrintable(QStringLiteral("label %1 at (%2, %3)").arg(i).arg(visti[i].x()).arg(visti[i].y())));
        }
        // Whatever was placed overlaps nothing else placed, nor an obstacle.
        for (qsizetype i = 0; i < visti.size(); ++i) {
            if (visti[i] == fuori) continue;
            const Scatola a{visti[i], etichette[std::size_t(i)].scatola.misura};
            if (!accanto)
                for (const Scatola& o : ostacoli) QVERIFY(!sovrapposte(a, o));
            for (qsizetype j = i + 1; j < visti.size(); ++j)
                if (visti[j] != fuori) QVERIFY(!sovrapposte(a, {visti[j], etichette[std::size_t(j)].scatola.misura}));
        }
    }
};

QTEST_APPLESS_MAIN(TestEtichette)
#include "tst_etichette.moc"
