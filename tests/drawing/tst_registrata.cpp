// A page recorded and painted in bands on several threads comes out as the
// page painted at once, and the window's pass through it stops at its check
// points.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "drawing/lavori.h"
#include "drawing/passata.h"
#include "drawing/pittura.h"
#include "drawing/registrata.h"
#include "files/filedati.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "settings/impostazioni.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr year_month_day oggi = 2001y / 1 / 1;

// Pixels that differ, and the largest difference of a channel among them.
std::pair<int, int> differenze(const QImage& a, const QImage& b)
{
    int quanti = 0, massima = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (p[x] == q[x]) continue;
            ++quanti;
            massima = std::max({massima, std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return {quanti, massima};
}

struct Dial {
    Impostazioni imp;
    Luogo luogo{};
    Pagina pagina;
    Dial(bool peggiore, bool aloni)
    {
        caricaavvio(imp);
        if (peggiore)
            applicarighe(imp, leggirighe(QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd")).valore);
        imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
        imp.impostatesto({"dimp", 1}, QStringLiteral("297"));
        luogo = calcolavaloriluogo(imp);
        pagina = {.superficie = Superficie::schermo, .larghezza = 620, .altezza = 877,
                  .foglio = {.aloni = aloni, .separaetichette = !aloni}};
    }
};

}  // namespace

class TestRegistrata : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { impostalingua(inglese); }
    void cleanup() { impostacalcolatori(0); }

    // The window's picture painted in bands, on one thread or three, against
    // the same pass painted at once: runs, arcs and texts (with halos, or
    // kept apart) that cross the bands lose nothing at the seams. Where the
    // two ends of one circle meet, Qt may smooth the meeting of two pieces
    // of a path a little otherwise than a whole path: a few pixels, a few
    // levels.
    void bande_data()
    {
        QTest::addColumn<bool>("peggiore");
        QTest::addColumn<bool>("aloni");
        QTest::addColumn<int>("calcolatori");
        QTest::newRow("start values, two threads") << false << false << 2;
        QTest::newRow("start values, halos, three threads") << false << true << 3;
        QTest::newRow("worst case, three threads") << true << false << 3;
    }
    void bande()
    {
        QFETCH(bool, peggiore);
        QFETCH(bool, aloni);
        QFETCH(int, calcolatori);
        Dial d(peggiore, aloni);
        QImage intera(620, 877, QImage::Format_RGB32);
        {
            QPainter p(&intera);
            QVERIFY(disegnabussola(p, d.imp, d.luogo, d.pagina, oggi).esito.riuscito());
        }
        impostacalcolatori(calcolatori);
        QImage abande(620, 877, QImage::Format_RGB32);
        abande.fill(Qt::black);  // every pixel must be painted
        QVERIFY(disegnaimmagine(abande, d.imp, d.luogo, d.pagina, oggi).esito.riuscito());
        const auto [quanti, massima] = differenze(intera, abande);
        QVERIFY2(quanti <= 10 && massima <= 40, qPrintable(u"%1 pixels, up to %2"_qs.arg(quanti).arg(massima)));
    }

    // Each band of a recorded page is painted on its own image as its rows
    // of the whole page.
    void banda()
    {
        Dial d(false, true);
        const DispositivoMisura misura(96, {620, 877});
        PaginaRegistrata registrata(misura);
        QVERIFY(disegnabussola(registrata, d.imp, d.luogo, d.pagina, oggi).esito.riuscito());
        QImage intera(620, 877, QImage::Format_RGB32);
        intera.fill(Qt::white);
        dipingibanda(registrata, intera, 0, true);
        for (const int da : {0, 301, 500, 860}) {
            QImage banda(620, std::min(137, 877 - da), QImage::Format_RGB32);
            banda.fill(Qt::white);
            dipingibanda(registrata, banda, da, true);
            const auto [quanti, massima] = differenze(intera.copy(0, da, 620, banda.height()), banda);
            QVERIFY2(quanti == 0, qPrintable(u"from row %1: %2 pixels, up to %3"_qs.arg(da).arg(quanti).arg(massima)));
        }
    }

    // After the pass the window's check points come between the bands: a
    // cancel there stops the painting and says so; one that never comes
    // leaves a painted picture. On one core the pass paints the picture
    // itself, with its own check points only.
    void annullamento()
    {
        struct Conta : Avanzamento {
            int punti = 0, annullaa = 0;
            bool punto() override { return ++punti == annullaa; }
        };
        impostacalcolatori(2);
        Dial d(false, false);
        QImage immagine(620, 877, QImage::Format_RGB32);
        Conta tutti;
        QVERIFY(disegnaimmagine(immagine, d.imp, d.luogo, d.pagina, oggi, &tutti).esito.riuscito());
        Conta passata;
        QVERIFY(disegnabussola(*std::make_unique<PaginaRegistrata>(immagine), d.imp, d.luogo, d.pagina, oggi, &passata)
                    .esito.riuscito());
        QCOMPARE(tutti.punti, passata.punti + 8);  // one after each band
        for (const int dopo : {1, 8}) {
            Conta annulla;
            annulla.annullaa = passata.punti + dopo;
            QCOMPARE(disegnaimmagine(immagine, d.imp, d.luogo, d.pagina, oggi, &annulla).esito.stato, Esito::annullato);
            QCOMPARE(annulla.punti, annulla.annullaa);
        }
        impostacalcolatori(1);
        Conta uno;
        QVERIFY(disegnaimmagine(immagine, d.imp, d.luogo, d.pagina, oggi, &uno).esito.riuscito());
        QCOMPARE(uno.punti, passata.punti);
    }
};

QTEST_MAIN(TestRegistrata)
#include "tst_registrata.moc"
