// The scale check and the halos behind the texts, on the paper pass and in
// the files.

#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>

#include "esportazioni.h"
#include "printing/barrascala.h"
#include "printing/carta.h"
#include "printing/esportazione.h"
#include "printing/stampabussola.h"
#include "registratore.h"
#include "resources/testi.h"
#include "settings/controlli.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr year_month_day oggi = 2001y / 1 / 1;

// The start values' paper pass on an A4 recording device.
struct Carta {
    bool controllato = false;
    Esito esito;
    Risultato risultato;
    QStringList messaggi;
};
Carta passata(Registratore& dispositivo, int dpi, bool barra)
{
    Impostazioni imp;
    caricaavvio(imp);
    const ValoriPagina v = leggipagina(QPageSize(QPageSize::A4), false, dpi);
    InterlocutoreRegistrato utente;
    Carta c;
    const auto [controllo, luogo] = controlladati(imp, utente, fogliopagina(v));
    c.controllato = controllo.riuscito();
    Pagina pagina = paginacarta(v);
    pagina.foglio.barrascala = barra;
    QPainter pittore(&dispositivo);
    const auto r = stampabussola(pittore, imp, luogo, pagina, oggi, utente);
    c.esito = r.esito;
    c.risultato = r.valore;
    c.messaggi = utente.testi();
    return c;
}

QString leggitesto(const QString& percorso) { return QString::fromUtf8(leggi(percorso)); }

// What an SVG holds: its strokes (tag and geometry), its texts with their
// anchors and sizes, and the white fills (bounding boxes) that come before
// each text.
struct Svg {
    QStringList tratti;
    struct Testo {
        QString testo;
        QPointF ancora;
        double dimensione = 0;
        std::vector<QRectF> aloniprima;
    };
    std::vector<Testo> testi;
    std::vector<QRectF> aloni;
    double mmperunita = 0;
};

QRectF scatola(const QString& d)
{
    static const QRegularExpression numero(u"-?[\\d.]+(?:e-?\\d+)?"_qs);
    std::vector<double> v;
    for (auto m = numero.globalMatch(d); m.hasNext();) v.push_back(m.next().captured().toDouble());
    QRectF r;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) r |= QRectF(v[i], v[i + 1], 1e-9, 1e-9);
    return r;
}

Svg leggisvg(const QString& testo)
{
    Svg s;
    QXmlStreamReader xml(testo);
    std::vector<QString> riempimenti{u"none"_qs}, tratti{u"none"_qs};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g"_qs) {
            riempimenti.pop_back();
            tratti.pop_back();
        }
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        const auto eredita = [&](std::vector<QString>& pila, const char* nome) {
            return a.hasAttribute(QLatin1String(nome)) ? a.value(QLatin1String(nome)).toString() : pila.back();
        };
        const QString riempimento = eredita(riempimenti, "fill"), tratto = eredita(tratti, "stroke");
        if (xml.name() == u"svg"_qs) {
            const double mm = a.value(u"width"_qs).toString().chopped(2).toDouble();
            s.mmperunita = mm / a.value(u"viewBox"_qs).toString().split(u' ')[2].toDouble();
        } else if (xml.name() == u"g"_qs) {
            riempimenti.push_back(riempimento);
            tratti.push_back(tratto);
        } else if (xml.name() == u"path"_qs && riempimento == u"#ffffff"_qs && tratto == u"none"_qs) {
            s.aloni.push_back(scatola(a.value(u"d"_qs).toString()));
        } else if ((xml.name() == u"polyline"_qs || xml.name() == u"path"_qs || xml.name() == u"line"_qs)
                   && tratto != u"none"_qs) {
            QString geometria;
            for (const auto& x : a) geometria += x.name().toString() + u'=' + x.value().toString() + u' ';
            s.tratti << xml.name().toString() + u' ' + tratto + u' ' + geometria;
        } else if (xml.name() == u"text"_qs) {
            Svg::Testo t;
            t.ancora = QPointF(a.value(u"x"_qs).toDouble(), a.value(u"y"_qs).toDouble());
            t.dimensione = a.value(u"font-size"_qs).toDouble();
            t.aloniprima = s.aloni;
            t.testo = xml.readElementText();
            s.testi.push_back(t);
        }
    }
    s.tratti.sort();
    return s;
}

}  // namespace

class TestBarraScala : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { impostalingua(inglese); }

    // At any resolution the two arms are 100 mm long, and the bar stays
    // inside the margins and off the dial; without the option there is none.
    void barra_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("150 dpi") << 150;
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("1200 dpi") << 1200;
    }
    void barra()
    {
        QFETCH(int, dpi);
        const ValoriPagina v = leggipagina(QPageSize(QPageSize::A4), false, dpi);
        Registratore senza(v.pixel.width(), v.pixel.height(), dpi);
        passata(senza, dpi, false);
        for (const auto& t : senza.motore.testi) QVERIFY(t.testo != u"100 mm"_qs);

        Registratore con(v.pixel.width(), v.pixel.height(), dpi);
        const Carta c = passata(con, dpi, true);
        QVERIFY(c.controllato && c.esito.riuscito());
        QVERIFY2(c.messaggi.isEmpty(), qPrintable(c.messaggi.join(u'\n')));
        const auto& m = con.motore;
        QCOMPARE(m.testi.back().testo, u"100 mm"_qs);
        QCOMPARE(m.polilinee.size(), senza.motore.polilinee.size() + 1);
        QCOMPARE(m.linee.size(), senza.motore.linee.size() + 20);  // ten ticks on each arm

        const QPolygonF elle = m.polilinee.back().punti;
        QCOMPARE(elle.size(), qsizetype(3));
        const double cento = 100 * dpi / 25.4;
        QVERIFY(std::abs(QLineF(elle[0], elle[1]).length() - cento) < 1e-9 * cento);
        QVERIFY(std::abs(QLineF(elle[1], elle[2]).length() - cento) < 1e-9 * cento);
        QCOMPARE(elle[0].x(), elle[1].x());
        QCOMPARE(elle[1].y(), elle[2].y());

        const Risultato& r = c.risultato;
        const QRectF utile(r.margine[3], r.margine[0], v.pixel.width() - r.margine[3] - r.margine[2],
                           v.pixel.height() - r.margine[0] - r.margine[1]);
        std::vector<QPointF> punti(elle.begin(), elle.end());
        for (std::size_t i = m.linee.size() - 20; i < m.linee.size(); ++i) {
            punti.push_back(m.linee[i].linea.p1());
            punti.push_back(m.linee[i].linea.p2());
        }
        for (const QPointF& p : punti) {
            QVERIFY(utile.contains(p));
            QVERIFY(QLineF(p, r.centro).length() > r.raggio);
        }
    }

    // The bar of an SVG export measures 100 mm on the sheet.
    void svg()
    {
        QTemporaryDir cartella;
        OpzioniEsportazione o = opzioni(cartella.filePath(u"dial.svg"_qs));
        o.foglio.barrascala = true;
        QCOMPARE(esportaavvio(o).stato, 0);
        const QString testo = leggitesto(o.percorso);
        const Svg s = leggisvg(testo);
        QVERIFY(s.mmperunita > 0);
        // The last run of three points is the bar's: a path moved to its
        // first point, then drawn to the others relative to each last one,
        // in the units of its group's scale.
        const auto scala = QRegularExpression(u"transform=\"scale\\(([\\d.]+)\\)\""_qs).match(testo);
        QVERIFY(scala.hasMatch());
        QList<QPointF> elle;
        static const QRegularExpression numero(u"-?\\d+"_qs);
        for (auto m = QRegularExpression(u"<path d=\"M([-\\d ]+)l([-\\d ]+)\""_qs).globalMatch(testo); m.hasNext();) {
            const auto corsa = m.next();
            std::vector<double> v;
            for (int i : {1, 2})
                for (auto n = numero.globalMatch(corsa.captured(i)); n.hasNext();) v.push_back(n.next().captured().toDouble());
            if (v.size() != 6) continue;
            elle = {QPointF(v[0], v[1])};
            for (std::size_t i = 2; i < v.size(); i += 2) elle << elle.back() + QPointF(v[i], v[i + 1]);
            for (QPointF& p : elle) p *= scala.captured(1).toDouble();
        }
        QCOMPARE(elle.size(), qsizetype(3));
        QVERIFY(std::abs(QLineF(elle[0], elle[1]).length() * s.mmperunita - 100) < 0.005);
        QVERIFY(std::abs(QLineF(elle[1], elle[2]).length() * s.mmperunita - 100) < 0.005);
    }

    // The first corner whose two strips keep clear of the dial (its circle
    // within its box) and of the notes.
    void angolo_data()
    {
        QTest::addColumn<double>("raggio");
        QTest::addColumn<bool>("nord");
        QTest::addColumn<QRectF>("note");
        QTest::addColumn<double>("verticale");  // length of the vertical arm's strip
        QTest::addColumn<int>("versox");        // 0: no corner
        QTest::addColumn<int>("versoy");
        QTest::newRow("bottom left free") << 400.0 << true << QRectF() << 400.0 << 1 << -1;
        QTest::newRow("notes bottom left") << 400.0 << true << QRectF(0, 900, 300, 100) << 400.0 << -1 << -1;
        QTest::newRow("southern dial, top left") << 480.0 << false << QRectF() << 300.0 << 1 << 1;
        QTest::newRow("no corner") << 480.0 << true << QRectF() << 400.0 << 0 << 0;
    }
    void angolo()
    {
        QFETCH(double, raggio);
        QFETCH(bool, nord);
        QFETCH(QRectF, note);
        QFETCH(double, verticale);
        QFETCH(int, versox);
        QFETCH(int, versoy);
        Risultato r;
        r.raggio = raggio;
        r.altezzadial = 1.2 * raggio;  // a depth of 20 %
        r.centro = QPointF(500, 500);
        const auto a = angololibero(QRectF(0, 0, 1000, 1000), r, nord, note, QSizeF(400, verticale), QSizeF(40, 60), 10);
        QCOMPARE(a.has_value(), versox != 0);
        if (!a) return;
        QCOMPARE(a->versox, versox);
        QCOMPARE(a->versoy, versoy);
        QCOMPARE(a->angolo, QPointF(versox > 0 ? 0 : 1000, versoy > 0 ? 0 : 1000));
    }

    // A sheet too small for the bar: the export is written without it, and
    // the user is told.
    void senzaposto()
    {
        QTemporaryDir cartella;
        OpzioniEsportazione o = opzioni(cartella.filePath(u"dial.svg"_qs));
        o.carta = u"120x120"_qs;
        o.foglio.barrascala = true;
        const Esportazione e = esportaavvio(o);
        QCOMPARE(e.stato, 0);
        QVERIFY(e.messaggi.join(u'\n').contains(testo(testi::barrasenzaposto)));
        QVERIFY(!leggitesto(o.percorso).contains(u">100 mm<"_qs));
    }

    // With halos every stroke of the SVG is still there, unchanged, and every
    // text stands on a white halo painted before it; without them there is
    // no halo at all.
    void aloni()
    {
        QTemporaryDir cartella;
        OpzioniEsportazione o = opzioni(cartella.filePath(u"semplice.svg"_qs));
        QCOMPARE(esportaavvio(o).stato, 0);
        const Svg semplice = leggisvg(leggitesto(o.percorso));
        o.percorso = cartella.filePath(u"aloni.svg"_qs);
        o.foglio.aloni = true;
        QCOMPARE(esportaavvio(o).stato, 0);
        const Svg aloni = leggisvg(leggitesto(o.percorso));

        QVERIFY(semplice.aloni.empty());
        QVERIFY(semplice.tratti.size() > 100);
        QCOMPARE(aloni.tratti, semplice.tratti);
        QCOMPARE(aloni.testi.size(), semplice.testi.size());
        QVERIFY(aloni.aloni.size() >= aloni.testi.size());
        for (const Svg::Testo& t : aloni.testi) {
            const double d = t.dimensione / 4;
            const bool sotto = std::any_of(t.aloniprima.begin(), t.aloniprima.end(), [&](const QRectF& a) {
                return a.adjusted(-d, -d, d, d).contains(t.ancora);
            });
            QVERIFY2(sotto, qPrintable(t.testo));
        }
    }
};

QTEST_MAIN(TestBarraScala)
#include "tst_barrascala.moc"
