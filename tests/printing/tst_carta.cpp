/*
 * Qt Test cases for looking up paper and building page values. `cercacarta` turns a paper name
 * into a QPageSize id, or into nothing. `leggipagina` and `valoristampante` build the page values,
 * whose millimetres `impostadimp` writes into the three "dimp" fields. `paginacarta` then makes a
 * paper page from those values. `init` sets the language back to English before each test, because
 * `valoripagina` changes it on each row.
 */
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
        // The rows mix upper and lower case in the names, so every one of them must resolve
        // whatever its case.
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
        // A -1 row passes only when the lookup finds nothing, and the id is compared only when a
        // paper was found.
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
        // Landscape swaps 210 and 297, and the third field holds the orientation word in the
        // language of the row.
        QTest::newRow("A4 portrait") << u"A4"_qs << false << inglese << QStringList{u"210"_qs, u"297"_qs, u"vertical"_qs};
        QTest::newRow("A4 landscape, italiano")
            << u"A4"_qs << true << italiano << QStringList{u"297"_qs, u"210"_qs, u"orizzontale"_qs};
        // Letter is 215.9 × 279.4 mm, yet the fields show 215 and 279: they keep the whole part,
        // not the rounded value.
        QTest::newRow("Letter") << u"Letter"_qs << false << inglese << QStringList{u"215"_qs, u"279"_qs, u"vertical"_qs};
    }
    void valoripagina()
    {
        QFETCH(QString, nome);
        QFETCH(bool, orizzontale);
        QFETCH(int, lingua);
        QFETCH(QStringList, dimp);
        // The language is set before the values are read, so the third field's word follows this
        // row's language.
        impostalingua(lingua);
        // The result of `cercacarta` is used without a check; every name here is one that `carta`
        // expects to find.
        const ValoriPagina v = leggipagina(*cercacarta(nome), orizzontale, 240);
        Impostazioni imp;
        impostadimp(imp, v);
        QCOMPARE((QStringList{imp.testo({"dimp", 0}), imp.testo({"dimp", 1}), imp.testo({"dimp", 2})}), dimp);
        // Within half a millimetre: the pixel sizes come from the paper's size in points.
        QVERIFY(qAbs(v.pixel.width() * 25.4 / 240 - v.larghezzamm) < 0.5);
        // As an example, a width of 1984 px gives 1984 × 25.4 / 240 ≈ 209.97 mm.
        QVERIFY(qAbs(v.pixel.height() * 25.4 / 240 - v.altezzamm) < 0.5);
        const Pagina p = paginacarta(v);
        QCOMPARE(p.superficie, Superficie::carta);
        QCOMPARE(p.dpix, 240.0);
        // The page width is in device pixels, not millimetres.
        QCOMPARE(p.larghezza, double(v.pixel.width()));
    }

    // A printer's sheet in millimetres goes through twips: pixels x (1440 /
    // dpi) x 10 / 567, kept unrounded; the fields show the whole part.
    void valoristampante_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<double>("altezza");
        QTest::addColumn<QString>("dimp0");
        QTest::addColumn<QString>("dimp1");
        // 0.9 twips a pixel: 13230 / 63 and 18711 / 63 mm exactly.
        QTest::newRow("whole millimetres") << QSize(13230, 18711) << 1600 << 210.0 << 297.0 << u"210"_qs << u"297"_qs;
        // 2.4 twips: 4724 x 24 / 567 = 199.958 mm.
        QTest::newRow("a fraction") << QSize(4724, 6783) << 600 << 113376.0 / 567 << 162792.0 / 567 << u"199"_qs
                                    << u"287"_qs;
        // 6 twips a pixel (240 dpi): 1984 x 60 / 567.
        QTest::newRow("240 dpi") << QSize(1984, 2806) << 240 << 119040.0 / 567 << 168360.0 / 567 << u"209"_qs
                                 << u"296"_qs;
    }
    void valoristampante()
    {
        QFETCH(QSize, area);
        QFETCH(int, dpi);
        QFETCH(double, larghezza);
        QFETCH(double, altezza);
        QFETCH(QString, dimp0);
        QFETCH(QString, dimp1);
        // The page size passed is A4 on every row, yet the expected millimetres come only from
        // `area` and `dpi`. For example, 13230 px × 0.9 twips = 11907 twips, and 11907 × 10 / 567
        // = 210.
        const ValoriPagina v = tavo::valoristampante(QPageSize(QPageSize::A4), false, dpi, area);
        // QCOMPARE compares doubles fuzzily, so an unrounded quotient such as 113376 / 567 still
        // matches.
        QCOMPARE(v.larghezzamm, larghezza);
        QCOMPARE(v.altezzamm, altezza);
        QCOMPARE(v.pixel, area);
        Impostazioni imp;
        impostadimp(imp, v);
        QCOMPARE(imp.testo({"dimp", 0}), dimp0);
        QCOMPARE(imp.testo({"dimp", 1}), dimp1);
        // The page's vertical resolution is the printer's dpi.
        QCOMPARE(paginacarta(v).dpiy, double(dpi));
    }
};

QTEST_MAIN(TestCarta)
#include "tst_carta.moc"
