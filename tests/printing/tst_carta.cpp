#include <QTest>

#include "printing/carta.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;

class TestCarta : public QObject {
    Q_OBJECT
private slots:
    void init() { impostalingua(inglese); }

    void carta_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("id");  // -1: unknown
        QTest::newRow("a4") << u"a4"_qs << int(QPageSize::A4);
        QTest::newRow("A3") << u"A3"_qs << int(QPageSize::A3);
        QTest::newRow("LETTER (a key)") << u"LETTER"_qs << int(QPageSize::Letter);
        QTest::newRow("legal") << u"legal"_qs << int(QPageSize::Legal);
        QTest::newRow("B5 is ISO by name") << u"B5"_qs << int(QPageSize::B5);
        QTest::newRow("JIS B5 by name") << u"jis b5"_qs << int(QPageSize::JisB5);
        QTest::newRow("unknown") << u"A99"_qs << -1;
        QTest::newRow("custom") << u"Custom"_qs << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void carta()
    {
        QFETCH(QString, nome);
        QFETCH(int, id);
        const auto trovata = cercacarta(nome);
        QCOMPARE(trovata.has_value(), id >= 0);
        if (trovata)
            QCOMPARE(int(trovata->id()), id);
    }

    // The printable area of a file is the whole sheet: whole millimetres in
    // dimp, device pixels at the resolution, sides swapped in landscape.
    void valoripagina_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("orizzontale");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QStringList>("dimp");
        QTest::newRow("A4 portrait") << u"A4"_qs << false << inglese << QStringList{u"210"_qs, u"297"_qs, u"vertical"_qs};
        QTest::newRow("A4 landscape, italiano")
            << u"A4"_qs << true << italiano << QStringList{u"297"_qs, u"210"_qs, u"orizzontale"_qs};
        QTest::newRow("Letter") << u"Letter"_qs << false << inglese << QStringList{u"215"_qs, u"279"_qs, u"vertical"_qs};
    }
    void valoripagina()
    {
        QFETCH(QString, nome);
        QFETCH(bool, orizzontale);
        QFETCH(int, lingua);
        QFETCH(QStringList, dimp);
        impostalingua(lingua);
        const ValoriPagina v = leggipagina(*cercacarta(nome), orizzontale, 240);
        Impostazioni imp;
        impostadimp(imp, v);
        QCOMPARE((QStringList{imp.testo({"dimp", 0}), imp.testo({"dimp", 1}), imp.testo({"dimp", 2})}), dimp);
        // Within half a millimetre: the pixel sizes come from the paper's size in points.
        QVERIFY(qAbs(v.pixel.width() * 25.4 / 240 - v.larghezzamm) < 0.5);
        QVERIFY(qAbs(v.pixel.height() * 25.4 / 240 - v.altezzamm) < 0.5);
        const Pagina p = paginacarta(v);
        QCOMPARE(p.superficie, Superficie::carta);
        QCOMPARE(p.dpix, 240.0);
        QCOMPARE(p.larghezza, double(v.pixel.width()));
    }
};

QTEST_MAIN(TestCarta)
#include "tst_carta.moc"
