#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <atomic>
#include <cstring>
#include <random>

#include "drawing/lavori.h"
#include "printing/png.h"

using namespace tavo;

namespace {

// Pixels that every filter meets: noise, flat runs, lines and text.
QImage prova(int w, int h, QImage::Format formato)
{
    QImage immagine(w, h, formato);
    std::mt19937 caso(w * 7919 + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool rumore = (x + y) % 3 == 0;
            immagine.setPixelColor(x, y, rumore ? QColor::fromRgb(int(caso() & 0xFF), int(caso() & 0xFF), int(caso() & 0xFF),
                                                                  int(caso() & 0xFF))
                                                : QColor(Qt::white));
        }
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(0, 0, w, h);
    p.drawText(QPointF(2, h / 2.0), QStringLiteral("XII"));
    p.end();
    immagine.setDotsPerMeterX(11811);
    immagine.setDotsPerMeterY(5906);
    return immagine;
}

// A device that takes `limite` bytes, then refuses.
class Pieno : public QIODevice {
public:
    explicit Pieno(qint64 limite) : limite_(limite) { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override
    {
        if (scritti_ + n > limite_) return -1;
        scritti_ += n;
        return n;
    }

private:
    qint64 limite_;
    qint64 scritti_ = 0;
};

}  // namespace

class TestPng : public QObject {
    Q_OBJECT
private slots:
    // Read back by Qt pixel for pixel, with the resolution, on one core or
    // several, and the same bytes either way.
    void ritorno_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<bool>("alfa");
        QTest::newRow("one pixel") << 1 << 1 << false;
        QTest::newRow("fewer rows than bands") << 5 << 3 << false;
        QTest::newRow("a page strip") << 301 << 257 << false;
        QTest::newRow("with alpha") << 64 << 40 << true;
    }
    void ritorno()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(bool, alfa);
        const QImage immagine = prova(larghezza, altezza, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        QByteArray dati[2];
        for (int calcolatori : {1, 3}) {
            impostacalcolatori(calcolatori);
            QBuffer b(&dati[calcolatori > 1]);
            b.open(QIODevice::WriteOnly);
            QVERIFY(scrivipng(immagine, b));
        }
        impostacalcolatori(0);
        QCOMPARE(dati[1], dati[0]);
        QImage letta;
        QVERIFY(letta.loadFromData(dati[0], "PNG"));
        QCOMPARE(letta.size(), immagine.size());
        QCOMPARE(letta.hasAlphaChannel(), alfa);
        QCOMPARE(letta.dotsPerMeterX(), 11811);
        QCOMPARE(letta.dotsPerMeterY(), 5906);
        const QImage::Format f = alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QCOMPARE(letta.convertToFormat(f), immagine.convertToFormat(f));
    }

    // A page written band by band, on one core or several, is the page
    // written whole, byte for byte: each band gets a white image of the
    // page's resolution holding its rows and its margins (the row above it
    // among them, which its filters read), and nothing more is asked of it.
    void abande_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("margine");
        QTest::newRow("one pixel") << 1 << 1 << 1;
        QTest::newRow("fewer rows than bands") << 5 << 3 << 1;
        QTest::newRow("a page strip, wide margins") << 301 << 257 << 16;
        QTest::newRow("margins over the page") << 40 << 20 << 50;
    }
    void abande()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, margine);
        QImage pagina = prova(larghezza, altezza, QImage::Format_RGB32);
        pagina.setDotsPerMeterY(pagina.dotsPerMeterX());
        QByteArray intera;
        QBuffer b(&intera);
        b.open(QIODevice::WriteOnly);
        QVERIFY(scrivipng(pagina, b));
        std::atomic<int> righe{0};
        std::atomic<bool> sbagliate{false};
        for (int calcolatori : {1, 3}) {
            impostacalcolatori(calcolatori);
            righe = 0;
            QByteArray abande;
            QBuffer c(&abande);
            c.open(QIODevice::WriteOnly);
            const auto dipingi = [&](QImage& banda, int da) {
                const bool bianca = banda.pixel(0, 0) == qRgb(255, 255, 255) && banda.pixel(banda.width() - 1, banda.height() - 1) == qRgb(255, 255, 255);
                if (!bianca || banda.width() != larghezza || da < 0 || da + banda.height() > altezza
                    || banda.dotsPerMeterX() != 11811 || banda.dotsPerMeterY() != 11811)
                    sbagliate = true;
                for (int y = 0; y < banda.height(); ++y)
                    std::memcpy(banda.scanLine(y), pagina.constScanLine(da + y), std::size_t(4 * larghezza));
                righe += banda.height();
            };
            QCOMPARE(scrivipngabande(pagina.size(), 11811, margine, dipingi, c), EsitoPng::scritto);
            QCOMPARE(abande, intera);
            QVERIFY(!sbagliate);
            // Each band and its margins, no more.
            const int bande = std::min(8, altezza);
            QVERIFY(righe <= altezza + 2 * margine * bande);
        }
        impostacalcolatori(0);
        Pieno pieno(100);
        QCOMPARE(scrivipngabande(pagina.size(), 11811, margine, [](QImage&, int) {}, pieno), EsitoPng::guasto);
    }

    // A device that stops taking bytes fails the write, wherever it stops.
    void rifiuto()
    {
        const QImage immagine = prova(301, 257, QImage::Format_RGB32);
        Pieno ampio(1 << 20);
        QVERIFY(!scrivipng(QImage(), ampio));
        for (qint64 limite : {0, 10, 60, 5000}) {
            Pieno d(limite);
            QVERIFY2(!scrivipng(immagine, d), qPrintable(QString::number(limite)));
        }
    }
};

QTEST_MAIN(TestPng)
#include "tst_png.moc"
