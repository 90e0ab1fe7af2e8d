// The lean vector pages: runs simplified and every point on a fine grid, in
// the PDF (through the painter) and in the SVG (our writer), stay within
// 0.01 mm of the computed lines both ways, and the files stay valid.

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <zlib.h>

#include "drawing/geometria.h"
#include "drawing/pittura.h"
#include "drawing/primitive.h"
#include "esportazioni.h"
#include "printing/svg.h"
#include "registratore.h"
#include "resources/testi.h"

using namespace tavo;

namespace {

constexpr int dpi = 300;
constexpr double mmpixel = 25.4 / dpi;
constexpr double limite = 0.01;  // mm

// Distance of p from the polyline, device pixels.
double distanza(QPointF p, const QPolygonF& linea)
{
    if (linea.size() == 1) return QLineF(p, linea[0]).length();
    double minima = INFINITY;
    for (qsizetype i = 1; i < linea.size(); ++i) {
        const QPointF a = linea[i - 1], ab = linea[i] - a, ap = p - a;
        const double l2 = QPointF::dotProduct(ab, ab);
        const double u = l2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / l2, 0.0, 1.0) : 0;
        minima = std::min(minima, QLineF(p, a + u * ab).length());
    }
    return minima;
}

// The farthest any point of one polyline lies from the other, either way, mm.
double scarto(const QPolygonF& esatta, const QPolygonF& scritta)
{
    double peggiore = 0;
    for (const QPointF& p : scritta) peggiore = std::max(peggiore, distanza(p, esatta));
    for (const QPointF& p : esatta) peggiore = std::max(peggiore, distanza(p, scritta));
    return peggiore * mmpixel;
}

// The runs of the fixture, device pixels at 300 dpi.
QPolygonF fixture(const QString& nome)
{
    QPolygonF p;
    if (nome == u"dense curve") {
        // An hour line's bend: a piece of circle with a point every 0.25 px.
        for (double a = 0.2; a < 2.3; a += 0.25 / 800) p << QPointF(1200 + 800 * std::cos(a), 1700 - 800 * std::sin(a));
    } else if (nome == u"fine zigzag") {
        // 0.0034 mm either side of a straight line: nothing to keep.
        for (int i = 0; i <= 400; ++i) p << QPointF(100 + i * 0.7, 300 + (i % 2 ? 0.04 : -0.04));
    } else if (nome == u"zigzag at the limit") {
        // 0.006 mm either side, 0.012 mm from one point to the next across:
        // dropping any point would leave it too far.
        for (int i = 0; i <= 400; ++i) p << QPointF(100 + i * 0.7, 300 + (i % 2 ? 0.07 : -0.07));
    } else if (nome == u"wide zigzag") {
        // 0.025 mm either side: every point counts.
        for (int i = 0; i <= 400; ++i) p << QPointF(100 + i * 0.7, 300 + (i % 2 ? 0.3 : -0.3));
    } else if (nome == u"corner") {
        for (int i = 0; i <= 100; ++i) p << QPointF(500 + i * 3.1, 900 + i * 2.3);
        for (int i = 1; i <= 100; ++i) p << QPointF(810 + i * 3.3, 1130 - i * 4.1);
    } else if (nome == u"short run") {
        p << QPointF(10.004, 20.002) << QPointF(10.011, 20.009);
    }
    return p;
}

// The stroked paths of an SVG, device pixels: `M` then relative `l` or `c`
// pieces, as the writer puts them (of a cubic, its end points and its curve
// sampled), in groups scaled down from the view box's units.
std::vector<QPolygonF> leggipercorsi(const QByteArray& svg)
{
    std::vector<QPolygonF> r;
    QXmlStreamReader xml(svg);
    static const QRegularExpression pezzo(u"[Mlc]|-?\\d+"_qs);
    static const QRegularExpression scala(u"^scale\\(([\\d.]+)\\)$"_qs);
    double k = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == u"svg"_qs && a.value(u"viewBox"_qs) != u"0 0 2480 3508"_qs) return {};
        if (xml.name() == u"g"_qs) k = scala.match(a.value(u"transform"_qs).toString()).captured(1).toDouble();
        if (xml.name() != u"path"_qs || a.hasAttribute(u"fill"_qs)) continue;
        QPolygonF linea;
        QChar comando;
        std::vector<double> numeri;
        const auto chiudi = [&] {
            for (std::size_t i = 0; i + 1 < numeri.size();) {
                const QPointF o = linea.isEmpty() ? QPointF() : linea.back();
                if (comando == u'M' || comando == u'l') {
                    linea << o + QPointF(numeri[i], numeri[i + 1]);
                    i += 2;
                } else {
                    const QPointF c1 = o + QPointF(numeri[i], numeri[i + 1]), c2 = o + QPointF(numeri[i + 2], numeri[i + 3]),
                                  f = o + QPointF(numeri[i + 4], numeri[i + 5]);
                    for (int k = 1; k <= 16; ++k) {
                        const double t = k / 16.0, s = 1 - t;
                        linea << s * s * s * o + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * f;
                    }
                    i += 6;
                }
            }
            numeri.clear();
        };
        for (auto m = pezzo.globalMatch(a.value(u"d"_qs).toString()); m.hasNext();) {
            const QString t = m.next().captured();
            if (t[0].isLetter()) {
                chiudi();
                comando = t[0];
            } else {
                numeri.push_back(t.toDouble());
            }
        }
        chiudi();
        for (QPointF& p : linea) p *= k;
        r.push_back(linea);
    }
    if (xml.hasError()) r.clear();
    return r;
}

// A recording device whose engine says it writes a PDF, so that the painter
// output puts its lines on the grid as it does for a PDF writer.
class MotorePdf : public MotoreRegistratore {
public:
    Type type() const override { return QPaintEngine::Pdf; }
};
class RegistratorePdf : public DispositivoMisura {
public:
    RegistratorePdf() : DispositivoMisura(dpi, {2480, 3508}) {}
    QPaintEngine* paintEngine() const override { return &motore; }
    mutable MotorePdf motore;
};

const Penna penna{Qt::red, 8.33};

// The decompressed streams of a PDF.
QList<QByteArray> flussi(const QByteArray& pdf)
{
    QList<QByteArray> r;
    static const QRegularExpression inizio(u"stream\\r?\\n"_qs);
    for (auto m = inizio.globalMatch(QString::fromLatin1(pdf)); m.hasNext();) {
        const auto t = m.next();
        const qsizetype da = t.capturedEnd(), a = pdf.indexOf("endstream", da);
        QByteArray chiaro(1 << 22, 0);
        uLongf lunghezza = uLongf(chiaro.size());
        if (a > da && uncompress(reinterpret_cast<Bytef*>(chiaro.data()), &lunghezza,
                                 reinterpret_cast<const Bytef*>(pdf.constData() + da), uLong(a - da)) == Z_OK)
            r << chiaro.left(qsizetype(lunghezza));
    }
    return r;
}

}  // namespace

class TestPrecisione : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void simplificazione_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("massimi");  // points the simplified run may keep
        QTest::newRow("dense curve") << u"dense curve"_qs << 200;
        QTest::newRow("fine zigzag") << u"fine zigzag"_qs << 2;
        QTest::newRow("zigzag at the limit") << u"zigzag at the limit"_qs << 401;
        QTest::newRow("wide zigzag") << u"wide zigzag"_qs << 401;
        QTest::newRow("corner") << u"corner"_qs << 3;
        QTest::newRow("short run") << u"short run"_qs << 2;
    }
    // The simplified run keeps its ends, drops only what lies within the
    // tolerance of what is left, and keeps what does not.
    void simplificazione()
    {
        QFETCH(QString, nome);
        QFETCH(int, massimi);
        const QPolygonF esatta = fixture(nome);
        const double tolleranza = semplificazione / mmpixel;
        const QPolygonF s = semplificatratto(esatta, tolleranza);
        QCOMPARE(s.front(), esatta.front());
        QCOMPARE(s.back(), esatta.back());
        QVERIFY2(s.size() <= massimi, qPrintable(QString::number(s.size())));
        if (nome.contains(u"zigzag at") || nome.contains(u"wide")) QCOMPARE(s.size(), esatta.size());
        for (const QPointF& p : esatta) QVERIFY(distanza(p, s) <= tolleranza * (1 + 1e-12));
    }

    void linee_data()
    {
        QTest::addColumn<QString>("uscita");
        QTest::addColumn<QString>("nome");
        for (const char* u : {"pdf", "svg"})
            for (const char* n : {"dense curve", "fine zigzag", "zigzag at the limit", "wide zigzag", "corner", "short run"})
                QTest::addRow("%s, %s", u, n) << QString::fromLatin1(u) << QString::fromLatin1(n);
    }
    // What the PDF's painter and the SVG writer take of a run lies within
    // 0.01 mm of it, and it of them; a dense run comes out with far fewer
    // points.
    void linee()
    {
        QFETCH(QString, uscita);
        QFETCH(QString, nome);
        const QPolygonF esatta = fixture(nome);
        std::vector<QPolygonF> scritte;
        if (uscita == u"pdf") {
            RegistratorePdf d;
            QPainter p(&d);
            Pittura(p).tratto(esatta, penna);
            for (const auto& l : d.motore.polilinee) scritte.push_back(l.punti);
            QCOMPARE(d.motore.polilinee.size(), std::size_t(1));
            QCOMPARE(d.motore.polilinee[0].penna.widthF() / unitagriglia(dpi), penna.larghezza);
        } else {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            ScritturaSvg svg(b, {2480, 3508}, dpi, u"t"_qs);
            svg.tratto(esatta, penna);
            QVERIFY(svg.concludi());
            scritte = leggipercorsi(b.data());
        }
        QCOMPARE(scritte.size(), std::size_t(1));
        const double s = scarto(esatta, scritte[0]);
        QVERIFY2(s <= limite, qPrintable(u"%1 mm"_qs.arg(s)));
        if (nome == u"dense curve") QVERIFY(scritte[0].size() < esatta.size() / 30);
    }

    // An arc's cubic pieces on the grid stay on its circle, ends included.
    void arco_data()
    {
        QTest::addColumn<QString>("uscita");
        QTest::newRow("pdf") << u"pdf"_qs;
        QTest::newRow("svg") << u"svg"_qs;
    }
    void arco()
    {
        QFETCH(QString, uscita);
        const QPointF centro(1240.3, 1754.7);
        const Arco a{900.123, 0.3, 4.0};
        QPolygonF punti;
        if (uscita == u"pdf") {
            RegistratorePdf d;
            QPainter p(&d);
            Pittura(p).arco(centro, a, penna);
            QCOMPARE(d.motore.percorsi.size(), std::size_t(1));
            const QPainterPath& percorso = d.motore.percorsi[0].percorso;
            for (int k = 0; k <= 2000; ++k) punti << percorso.pointAtPercent(k / 2000.0);
        } else {
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            ScritturaSvg svg(b, {2480, 3508}, dpi, u"t"_qs);
            svg.arco(centro, a, penna);
            QVERIFY(svg.concludi());
            const auto linee = leggipercorsi(b.data());
            QCOMPARE(linee.size(), std::size_t(1));
            punti = linee[0];
        }
        QVERIFY(punti.size() > 100);
        double peggiore = 0;
        for (const QPointF& p : punti) peggiore = std::max(peggiore, std::abs(QLineF(centro, p).length() - a.raggio));
        QVERIFY2(peggiore * mmpixel <= limite, qPrintable(QString::number(peggiore * mmpixel)));
        // Counterclockwise with y up: y down on the device.
        const QPointF inizio = centro + a.raggio * QPointF(std::cos(a.inizio), -std::sin(a.inizio));
        const QPointF fine = centro + a.raggio * QPointF(std::cos(a.fine), -std::sin(a.fine));
        QVERIFY(QLineF(punti.front(), inizio).length() * mmpixel <= limite);
        QVERIFY(QLineF(punti.back(), fine).length() * mmpixel <= limite);
    }

    // A PDF writer puts the page's lines in whole grid units under one scale,
    // as the painter hands them over, and the texts where they were.
    void pdfintero()
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&b);
            pdf.setResolution(dpi);
            QPainter p(&pdf);
            Pittura pittura(p);
            pittura.tratto(fixture(u"dense curve"_qs), penna);
            pittura.scritta({300, 400}, u"N"_qs, QFont(u"Arial"_qs, 12), Qt::blue);
            pittura.arco({1240, 1754}, {900, 0.3, 4.0}, penna);
        }
        const QList<QByteArray> chiari = flussi(b.data());
        QByteArray pagina;
        for (const QByteArray& f : chiari)
            if (f.contains(" cm")) pagina = f;
        QVERIFY(!pagina.isEmpty());
        static const QRegularExpression costruzione(u"^((?:-?[\\d.]+ )+)([mlc])$"_qs, QRegularExpression::MultilineOption);
        int percorsi = 0;
        for (auto m = costruzione.globalMatch(QString::fromLatin1(pagina)); m.hasNext();) {
            const auto r = m.next();
            for (const QString& n : r.captured(1).split(u' ', Qt::SkipEmptyParts))
                QVERIFY2(!n.contains(u'.'), qPrintable(r.captured()));
            ++percorsi;
        }
        // The run's 6,720 points simplified, and the arc's pieces.
        QVERIFY2(percorsi > 10 && percorsi < 300, qPrintable(QString::number(percorsi)));
        const QString scala = QString::number(1.0 / unitagriglia(dpi), 'f', 6).left(6);
        QVERIFY2(pagina.contains(scala.toLatin1()), qPrintable(scala));
        QVERIFY(pagina.contains("BT"));
    }

    // A whole export of each kind is a valid file: the SVG is well-formed
    // XML with its strokes, texts and halos (quotes and degrees in them),
    // the PDF one page whose lines are whole grid units.
    void esportazione_data()
    {
        QTest::addColumn<QString>("estensione");
        QTest::newRow("svg") << u"svg"_qs;
        QTest::newRow("pdf") << u"pdf"_qs;
    }
    void esportazione()
    {
        QFETCH(QString, estensione);
        impostalingua(inglese);
        QTemporaryDir cartella;
        auto o = opzioni(cartella.filePath(u"dial."_qs + estensione));
        // Halos are glyph outlines filled, not lines: the SVG has them.
        o.foglio.aloni = estensione == u"svg";
        o.foglio.barrascala = true;
        // A place name with XML's own characters and a control character
        // (a settings file may hold one): the file must still be XML.
        QCOMPARE(esportaavvio(o, [](Impostazioni& imp) {
                     imp.impostatesto("luogo", u"Tom & Jerry <\"A\"> \u0001\u0007x"_qs);
                 }).stato,
                 0);
        const QByteArray dati = leggi(o.percorso);
        if (estensione == u"svg") {
            QXmlStreamReader xml(dati);
            int testi = 0, percorsi = 0, aloni = 0;
            QStringList scritte;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement()) continue;
                if (xml.name() == u"text"_qs) {
                    ++testi;
                    scritte << xml.readElementText();
                } else if (xml.name() == u"path"_qs) {
                    (xml.attributes().hasAttribute(u"fill"_qs) ? aloni : percorsi)++;
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(testi > 10 && percorsi > 100 && aloni >= testi);
            QVERIFY(scritte.join(u'\n').contains(u"latitude 45° 26' 15\" N"_qs));
            QVERIFY(scritte.contains(u"Tom & Jerry <\"A\"> \ufffd\ufffdx"_qs));
            QVERIFY(dati.endsWith("</svg>\n"));
        } else {
            QVERIFY(dati.startsWith("%PDF"));
            QVERIFY(dati.trimmed().endsWith("%%EOF"));
            QByteArray pagina;
            for (const QByteArray& f : flussi(dati))
                if (f.size() > pagina.size()) pagina = f;
            QVERIFY(pagina.count(" l\n") > 1000);
            static const QRegularExpression decimali(u"\\.\\d+ (?:\\S+ )*[lc]\\n"_qs);
            QVERIFY2(!decimali.match(QString::fromLatin1(pagina)).hasMatch(),
                     qPrintable(decimali.match(QString::fromLatin1(pagina)).captured()));
        }
    }
};

QTEST_MAIN(TestPrecisione)
#include "tst_precisione.moc"
