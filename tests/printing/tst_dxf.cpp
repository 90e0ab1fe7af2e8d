// The workshop files: the DXF read back with dxflib's own reader, and the
// table of shadow directions checked against the sun computations.

#include <QLocale>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "drawing/curve.h"
#include "drawing/geometria.h"
#include "esportazioni.h"
#include "drawing/primitive.h"
#include "printing/carta.h"
#include "printing/dxf.h"
#include "printing/esportazione.h"
#include "printing/stampabussola.h"
#include "printing/vettoriale.h"
#include "registratore.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "solar/sole.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr year_month_day oggi = 2001y / 1 / 1;

// What dxflib's reader finds in a file, entity by entity, with the layer of each.
struct Letto : DL_CreationAdapter {
    std::vector<std::string> strati;
    struct Polilinea {
        std::string strato;
        std::vector<QPointF> vertici;
    };
    std::vector<Polilinea> polilinee;
    std::multimap<std::string, DL_LineData> linee;
    std::multimap<std::string, DL_ArcData> archi;
    std::multimap<std::string, DL_TextData> testi;

    std::string strato() { return getAttributes().getLayer(); }
    void addLayer(const DL_LayerData& d) override { strati.push_back(d.name); }
    void addPolyline(const DL_PolylineData&) override { polilinee.push_back({strato(), {}}); }
    void addVertex(const DL_VertexData& d) override { polilinee.back().vertici.emplace_back(d.x, d.y); }
    void addLine(const DL_LineData& d) override { linee.emplace(strato(), d); }
    void addArc(const DL_ArcData& d) override { archi.emplace(strato(), d); }
    void addText(const DL_TextData& d) override { testi.emplace(strato(), d); }
};

// The start values after a passing data check, with the page of A4 portrait
// at `dpi` in the sheet fields.
struct Avvio {
    Impostazioni imp;
    ValoriPagina pagina;
    bool controllato = false;
    Luogo luogo{};
    explicit Avvio(int dpi)
    {
        caricaavvio(imp);
        pagina = leggipagina(QPageSize(QPageSize::A4), false, dpi);
        InterlocutoreRegistrato utente;
        const auto [e, l] = controlladati(imp, utente, fogliopagina(pagina));
        controllato = e.riuscito();
        luogo = l;
    }
};

// The layout of the start values' paper pass at the resolution of the
// exchange files: the dial's radius and the radius of a day, in millimetres.
struct Impianto {
    double raggio = 0;
    Quadrante q;
    double mm(double pixel) const { return pixel * 25.4 / risoluzionevettori; }
};
Impianto impianto()
{
    Avvio a(risoluzionevettori);
    Registratore dispositivo(a.pagina.pixel.width(), a.pagina.pixel.height(), risoluzionevettori);
    QPainter pittore(&dispositivo);
    InterlocutoreRegistrato utente;
    const Risultato r = stampabussola(pittore, a.imp, a.luogo, paginacarta(a.pagina), oggi, utente).valore;
    Impianto i;
    if (!a.controllato) return i;
    i.raggio = r.raggio;
    i.q.luogo = a.luogo;
    i.q.k = correzionelongitudine(i.q.luogo);
    i.q.ciclo = calcolaciclo(oggi, a.imp.riga("partenza"));
    i.q.dallinterno = !a.imp.scelto({"mesesu", 1});
    i.q.interno = r.raggio * a.imp.numero("circint") / 100;
    i.q.esterno = r.raggio * a.imp.numero("circest") / 100;
    return i;
}

// Degrees between two directions, whichever way is shorter.
double scartoangolo(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360);
    return std::min(d, 360 - d);
}

}  // namespace

class TestDxf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { impostalingua(inglese); }

    // The file reads back: every layer, in millimetres about the needle, the
    // date circles as arcs of the layout's radii, one polyline for each
    // visible run of the hour lines, the labels and notes as texts.
    void dxf()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.dxf"_qs);
        const Esportazione e = esportaavvio(opzioni(percorso));
        QCOMPARE(e.stato, 0);
        QVERIFY2(e.errori.isEmpty() && e.messaggi.isEmpty(), qPrintable(e.errori + e.messaggi.join(u'\n')));
        std::istringstream flusso(leggi(percorso).toStdString());
        Letto l;
        DL_Dxf lettore;
        QVERIFY(lettore.in(flusso, &l));

        const std::vector<std::string> strati{"0",          "north line",        "goniometer",
                                              "main hour lines", "secondary hour lines", "daytime curves",
                                              "main date circles", "intermediate date circles", "labels",
                                              "notes",      "scale bar"};
        QCOMPARE(l.strati, strati);

        // Main date circles on the 1st of every month, from the inner circle
        // (1 January) out to the last day of the cycle.
        const Impianto i = impianto();
        QVERIFY(i.raggio > 0);
        const auto [da, a] = l.archi.equal_range("main date circles");
        QVERIFY(da != a);
        double minimo = 1e9, massimo = 0;
        for (auto it = da; it != a; ++it) {
            QVERIFY(std::abs(it->second.cx) < 1e-9 && std::abs(it->second.cy) < 1e-9);
            minimo = std::min(minimo, it->second.radius);
            massimo = std::max(massimo, it->second.radius);
        }
        QCOMPARE(l.archi.count("intermediate date circles"), std::size_t(0));
        QVERIFY(std::abs(minimo - i.mm(i.q.raggio(0))) < 1e-6);
        QVERIFY(std::abs(massimo - i.mm(i.q.raggio(i.q.ciclo.iniziomese[12]))) < 1e-6);
        QVERIFY(l.archi.count("daytime curves") > 0);

        // The runs the pass stroked in the hours' colour on a recording
        // device: the same runs, point for point, one entity each (a run of
        // one segment is a line).
        Avvio avvio(risoluzionevettori);
        QVERIFY(avvio.controllato);
        Registratore dispositivo(avvio.pagina.pixel.width(), avvio.pagina.pixel.height(), risoluzionevettori);
        QPainter pittore(&dispositivo);
        InterlocutoreRegistrato utente;
        QVERIFY(stampabussola(pittore, avvio.imp, avvio.luogo, paginacarta(avvio.pagina), oggi, utente).esito);
        pittore.end();
        const QColor ore = qcolore(avvio.imp.colore({"cuoc", 0}));
        std::vector<int> attesi, trovati;
        for (const auto& p : dispositivo.motore.polilinee)
            if (p.penna.color() == ore) attesi.push_back(int(p.punti.size()));
        for (const auto& p : l.polilinee)
            if (p.strato == "main hour lines") trovati.push_back(int(p.vertici.size()));
        trovati.insert(trovati.end(), l.linee.count("main hour lines"), 2);
        std::sort(attesi.begin(), attesi.end());
        std::sort(trovati.begin(), trovati.end());
        QVERIFY(attesi.size() > 5);
        QCOMPARE(trovati, attesi);

        // Every hour number is a label inside the dial; the notes their own.
        std::vector<std::string> etichette;
        for (auto [it, fine] = l.testi.equal_range("labels"); it != fine; ++it) {
            QVERIFY(it->second.height > 0);
            QVERIFY(std::hypot(it->second.ipx, it->second.ipy) < i.mm(i.raggio));
            etichette.push_back(it->second.text);
        }
        for (const char* ora : {"VI", "IX", "XII", "XV", "XVIII"})
            QVERIFY2(std::count(etichette.begin(), etichette.end(), ora) == 1, ora);
        QCOMPARE(l.testi.count("notes"), std::size_t(6));
    }

    // Names beyond ASCII are written as \U+XXXX, and the layers follow the language.
    void stratifrancesi()
    {
        impostalingua(tavo::francese);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"cadran.dxf"_qs);
        QCOMPARE(esportaavvio(opzioni(percorso)).stato, 0);
        const QByteArray dati = leggi(percorso);
        QVERIFY(dati.contains("\r\ngoniom\\U+00E8tre\r\n"));
        QVERIFY(std::all_of(dati.begin(), dati.end(), [](char c) { return c > 0; }));
    }

    // The header says what each column is; the start values' noon line on
    // the equinox has the direction and radius the sun computations give,
    // close to the North line as it must be; the numbers keep their "."
    // in a locale with a decimal comma.
    void tabella()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"dial.csv"_qs);
        QCOMPARE(esportaavvio(opzioni(percorso)).stato, 0);
        QLocale::setDefault(QLocale::c());
        const QStringList righe = QString::fromUtf8(leggi(percorso)).split(u"\r\n"_qs, Qt::SkipEmptyParts);
        QVERIFY(righe.size() > 100);
        QCOMPARE(righe.first(),
                 u"element,time or date,run,direction (degrees clockwise from the North line),radius (mm),"
                 u"UTC offset of the time"_qs);

        const Impianto i = impianto();
        const int equinozio = int((sys_days(2001y / 3 / 21) - sys_days(i.q.ciclo.inizio)).count());
        const Sole sole = calcolaazimut(i.q.luogo, i.q.ciclo.inizio, equinozio, 12, 12 - i.q.k);
        double direzione = std::fmod(-sole.azimut * 180 / pigreco + 360, 360);
        const double raggio = i.mm(i.q.raggio(equinozio));
        int trovate = 0;
        for (const QString& riga : righe.mid(1)) {
            const QStringList campi = riga.split(u',');
            QCOMPARE(campi.size(), 6);
            QCOMPARE(campi[5], u"+01:00"_qs);  // the start values' GMT row, no zone
            bool numeri[3] = {};
            campi[2].toInt(&numeri[0]);
            const double d = campi[3].toDouble(&numeri[1]), r = campi[4].toDouble(&numeri[2]);
            QVERIFY2(numeri[0] && numeri[1] && numeri[2], qPrintable(riga));
            QVERIFY(d >= 0 && d < 360 && r > 0);
            if (campi[0] == u"main hour line"_qs && campi[1] == u"12:00"_qs && std::abs(r - raggio) < 0.0006) {
                ++trovate;
                QVERIFY2(std::abs(d - direzione) < 0.0006, qPrintable(riga));
            }
        }
        QCOMPARE(trovate, 1);
        QVERIFY(direzione < 10 || direzione > 350);

        // The first date circle: 1 January, on the inner circle.
        const QStringList cerchio = righe.filter(u"main date circle,"_qs).first().split(u',');
        QCOMPARE(cerchio[1], u"2001-01-01"_qs);
        QCOMPARE(cerchio[4], QString::number(i.mm(i.q.raggio(0)), 'f', 3));
    }

    // In a time zone the times stay clock times and each row gives its
    // day's offset: at Venice on Rome's clock the noon line's runs go
    // winter, summer, winter, and the circles of January and July differ.
    void tabellazona()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(u"zona.csv"_qs);
        QCOMPARE(esportaavvio(opzioni(percorso), [](Impostazioni& imp) {
                     QVERIFY(imp.impostatesto("zona", u"Europe/Rome"_qs));
                 }).stato,
                 0);
        const QStringList righe = QString::fromUtf8(leggi(percorso)).split(u"\r\n"_qs, Qt::SkipEmptyParts);
        std::map<QString, QString> tratti;  // run -> offset
        for (const QString& riga : righe.filter(u"main hour line,12:00,"_qs)) {
            const QStringList c = riga.split(u',');
            QVERIFY(tratti.try_emplace(c[2], c[5]).first->second == c[5]);  // one offset a run
        }
        QCOMPARE(tratti, (std::map<QString, QString>{{u"1"_qs, u"+01:00"_qs}, {u"2"_qs, u"+02:00"_qs},
                                                     {u"3"_qs, u"+01:00"_qs}}));
        QCOMPARE(righe.filter(u"main date circle,2001-01-01,"_qs).first().section(u',', 5), u"+01:00"_qs);
        QCOMPARE(righe.filter(u"main date circle,2001-07-01,"_qs).first().section(u',', 5), u"+02:00"_qs);
    }

    // The date circles kept for the files are the pass's own arcs: every
    // piece of every circle as `archigiorno` gives it (but for those under
    // 1e-9 degree), in order, its radius and angles unchanged but for the
    // units (arcs recovered from painted curves strayed by 1e-9 degree).
    void archiesatti()
    {
        Avvio a(risoluzionevettori);
        QVERIFY(a.controllato);
        RaccoltaVettori raccolta(risoluzionevettori);
        InterlocutoreRegistrato utente;
        const auto r = stampabussola(raccolta, a.imp, a.luogo, paginacarta(a.pagina), oggi, utente);
        QVERIFY(r.esito);
        const Vettori v = raccolta.vettori(r.valore.centro);

        const Impianto i = impianto();
        const Ore ore = minutiore(int(a.imp.numero("orai")), int(a.imp.numero("oraf")));
        const int primo = int(sys_days(i.q.ciclo.inizio).time_since_epoch().count());
        std::map<int, std::vector<const ArcoVettoriale*>> cerchi;
        for (const ArcoVettoriale& x : v.archi)
            if (x.strato == Strato::cerchiprincipali) cerchi[x.chiave].push_back(&x);
        QCOMPARE(cerchi.size(), std::size_t(13));
        for (const auto& [chiave, archi] : cerchi) {
            std::vector<Arco> attesi = archigiorno(i.q, chiave - primo, ore);
            std::erase_if(attesi, [](const Arco& e) { return (e.fine - e.inizio) * 180 / pigreco < 1e-9; });
            QCOMPARE(archi.size(), attesi.size());
            for (std::size_t k = 0; k < archi.size(); ++k) {
                const ArcoVettoriale& x = *archi[k];
                const Arco& e = attesi[k];
                QCOMPARE(x.centro, QPointF(0, 0));
                QVERIFY(std::abs(x.raggio - i.mm(e.raggio)) < 1e-12);
                QVERIFY2(scartoangolo(x.inizio, e.inizio * 180 / pigreco) < 1e-12
                             && std::abs((x.fine - x.inizio) - (e.fine - e.inizio) * 180 / pigreco) < 1e-12,
                         qPrintable(QStringLiteral("%1: %2..%3").arg(chiave).arg(x.inizio, 0, 'g', 17).arg(x.fine, 0, 'g', 17)));
            }
        }
    }

    // An arc is kept counterclockwise from a start in 0..360 degrees: a
    // clockwise one as the same piece the other way, a whole turn as a
    // circle; one too short for the files to tell its ends apart is left out.
    void archi_data()
    {
        QTest::addColumn<double>("inizio");  // radians
        QTest::addColumn<double>("fine");
        QTest::addColumn<bool>("tenuto");
        QTest::addColumn<double>("dagradi");
        QTest::addColumn<double>("agradi");
        QTest::newRow("counterclockwise") << 0.5 << 1.0 << true << 28.64788975654116 << 57.29577951308232;
        QTest::newRow("clockwise") << 1.0 << 0.5 << true << 28.64788975654116 << 57.29577951308232;
        QTest::newRow("from below zero") << -0.5 << 0.5 << true << 331.35211024345884 << 388.64788975654116;
        QTest::newRow("whole turn") << 1.0 << 1.0 + 2 * pigreco << true << 0.0 << 360.0;
        QTest::newRow("whole turn, clockwise") << 2 * pigreco << 0.0 << true << 0.0 << 360.0;
        QTest::newRow("no span") << 1.0 << 1.0 << false << 0.0 << 0.0;
        QTest::newRow("a trillionth of a radian") << 1.0 << 1.0 + 1e-12 << false << 0.0 << 0.0;
    }
    void archi()
    {
        QFETCH(double, inizio);
        QFETCH(double, fine);
        QFETCH(bool, tenuto);
        QFETCH(double, dagradi);
        QFETCH(double, agradi);
        RaccoltaVettori raccolta(risoluzionevettori);
        const QPointF ago(3000, 4000);
        raccolta.strato(Strato::cerchiprincipali, 11000);
        raccolta.arco(ago, Arco{500, inizio, fine}, Penna{Qt::blue, 2});
        const Vettori v = raccolta.vettori(ago);
        QCOMPARE(v.archi.size(), std::size_t(tenuto ? 1 : 0));
        if (!tenuto) return;
        const ArcoVettoriale& a = v.archi[0];
        QCOMPARE(a.raggio, 5.0);  // 500 device pixels at 100 a millimetre
        QCOMPARE(a.centro, QPointF(0, 0));
        QCOMPARE(a.strato, Strato::cerchiprincipali);
        QCOMPARE(a.chiave, 11000);
        QCOMPARE(a.colore, QColor(Qt::blue));
        QVERIFY2(std::abs(a.inizio - dagradi) < 1e-9 && std::abs(a.fine - agradi) < 1e-9,
                 qPrintable(QStringLiteral("%1..%2").arg(a.inizio, 0, 'g', 17).arg(a.fine, 0, 'g', 17)));
    }

    // A run continues the last one when it starts where that one ended, in
    // the same group, colour and width; a text between them does not part
    // them, an arc does. Millimetres about the needle, y up.
    void catena()
    {
        RaccoltaVettori raccolta(risoluzionevettori);
        const QPointF ago(1000, 1000);
        const Penna rossa{Qt::red, 3}, blu{Qt::blue, 3}, larga{Qt::blue, 4};
        const auto p = [&](double x, double y) { return ago + QPointF(100 * x, -100 * y); };  // from millimetres
        raccolta.strato(Strato::oreprincipali, 720);
        raccolta.segmento(p(0, 0), p(1, 0), rossa);
        raccolta.scritta(p(5, 5), QStringLiteral("XII"), QFont(QStringLiteral("Arial"), 10), Qt::red);
        raccolta.tratto(QPolygonF{p(1, 0), p(2, 1), p(3, 1)}, rossa);
        raccolta.arco(ago, Arco{100, 0, 1}, rossa);
        raccolta.segmento(p(3, 1), p(4, 1), rossa);  // after the arc
        raccolta.segmento(p(4, 1), p(5, 1), blu);    // another colour
        raccolta.segmento(p(5, 1), p(6, 1), larga);  // another width
        raccolta.strato(Strato::oreprincipali, 780);
        raccolta.segmento(p(6, 1), p(7, 1), larga);  // another line
        raccolta.segmento(p(8, 1), p(9, 1), larga);  // not where the last ended
        const Vettori v = raccolta.vettori(ago);

        std::vector<QPolygonF> tratti;
        for (const TrattoVettoriale& t : v.tratti) tratti.push_back(t.punti);
        const std::vector<QPolygonF> attesi{{{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {{3, 1}, {4, 1}}, {{4, 1}, {5, 1}},
                                            {{5, 1}, {6, 1}},           {{6, 1}, {7, 1}}, {{8, 1}, {9, 1}}};
        QCOMPARE(tratti, attesi);
        QCOMPARE(v.tratti[4].chiave, 780);
        QCOMPARE(v.archi.size(), std::size_t(1));
        QCOMPARE(v.scritte.size(), std::size_t(1));
        QCOMPARE(v.scritte[0].strato, Strato::etichette);
        QCOMPARE(v.scritte[0].base, QPointF(5, 5));
    }
};

QTEST_MAIN(TestDxf)
#include "tst_dxf.moc"
