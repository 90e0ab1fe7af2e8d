#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include "drawing/curve.h"
#include "drawing/geometria.h"
#include "resources/testi.h"

using namespace tavo;
using namespace std::chrono;

namespace {

constexpr Luogo venezia{45.4375, 12.33528, 1};

Quadrante quadrante(const Luogo& luogo, year_month_day oggi, double interno = 40, double esterno = 95)
{
    Quadrante q;
    q.luogo = luogo;
    q.ciclo = calcolaciclo(oggi, 0);
    q.k = correzionelongitudine(luogo);
    q.interno = interno;
    q.esterno = esterno;
    return q;
}

}  // namespace

class TestGeometria : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { impostalingua(inglese); }

    // N follows the current date; the last month start is the cycle's last
    // day, whatever N says.
    void ciclo_data()
    {
        QTest::addColumn<QDate>("oggi");
        QTest::addColumn<int>("partenza");
        QTest::addColumn<int>("giorni");
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QDate>("datadiultimo");
        QTest::newRow("January 2001") << QDate(2001, 1, 1) << 0 << 365 << 364 << QDate(2001, 12, 31);
        QTest::newRow("June 2003, N of 2004") << QDate(2003, 6, 1) << 0 << 366 << 364 << QDate(2003, 12, 31);
        QTest::newRow("from March 2003 over 29 Feb") << QDate(2003, 6, 1) << 2 << 366 << 365 << QDate(2004, 2, 29);
        QTest::newRow("leap 2004 from January") << QDate(2004, 1, 10) << 0 << 366 << 365 << QDate(2004, 12, 31);
        QTest::newRow("February 2001, from October") << QDate(2001, 2, 3) << 9 << 365 << 364 << QDate(2002, 9, 30);
    }
    void ciclo()
    {
        QFETCH(QDate, oggi);
        QFETCH(int, partenza);
        QFETCH(int, giorni);
        QFETCH(int, ultimo);
        QFETCH(QDate, datadiultimo);
        const Ciclo c = calcolaciclo(year{oggi.year()} / oggi.month() / oggi.day(), partenza);
        QCOMPARE(c.giorni, giorni);
        QCOMPARE(c.iniziomese[0], 0);
        QCOMPARE(c.iniziomese[12], ultimo);
        const year_month_day d = c.data(ultimo);
        QCOMPARE(QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day()))), datadiultimo);
        QVERIFY(c.inmese(ultimo, 12));
    }

    void oraf_zero_e_venticinque() { QCOMPARE(minutiore(6, 0).fine, 1500); }

    // The hemisphere summary, with the "whole" extent.
    void emisfero_data()
    {
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<int>("tipogon");
        QTest::addColumn<int>("lettera");
        QTest::addColumn<bool>("lineasu");
        QTest::addColumn<double>("estensioni");
        QTest::addColumn<bool>("opposta");
        QTest::newRow("north") << 45.4375 << 2 << 247 << true << M_PI << true;
        QTest::newRow("north declination") << 45.4375 << 3 << 248 << true << M_PI << true;
        QTest::newRow("equator counts as north") << 0.0 << 2 << 247 << true << M_PI << true;
        QTest::newRow("south") << -34.0 << 2 << 248 << false << 0.0 << false;
        QTest::newRow("south declination") << -34.0 << 3 << 247 << false << 0.0 << false;
    }
    void emisfero()
    {
        QFETCH(double, latitudine);
        QFETCH(int, tipogon);
        QFETCH(int, lettera);
        QFETCH(bool, lineasu);
        QFETCH(double, estensioni);
        QFETCH(bool, opposta);
        const bool nord = latitudine >= 0;
        const LettereNord l = letterenord(tipogon, nord);
        QCOMPARE(l.nord, lettera);
        QCOMPARE(l.opposta, lettera == 247 ? 248 : 247);
        QCOMPARE(finelineanord(100, 10, nord) > 0, lineasu);
        QCOMPARE(std::abs(finelineanord(100, 10, nord)), 88.0);

        const Luogo luogo{latitudine, 12, 1};
        const Estensione e = calcolaestensione(0, quadrante(luogo, year{2001} / 1 / 1), minutiore(6, 18));
        QCOMPARE(e.sinistra, estensioni);
        QCOMPARE(e.destra, estensioni);
        QCOMPARE(e.profondita, 100.0);
        QCOMPARE(lineaopposta(e), opposta);
    }

    // A "whole" box is a circle: R = min(Wu/2, Hu/2).
    void impaginazione_data()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<QRectF>("utile");
        QTest::addColumn<bool>("nord");
        QTest::addColumn<bool>("centrax");
        QTest::addColumn<bool>("centray");
        QTest::addColumn<double>("raggio");
        QTest::addColumn<double>("altezza");
        QTest::addColumn<QPointF>("centro");
        QTest::newRow("whole, wide") << 1.0 << QRectF(10, 20, 400, 300) << true << false << false
                                     << 150.0 << 300.0 << QPointF(160, 170);
        QTest::newRow("whole, tall") << 1.0 << QRectF(10, 20, 300, 800) << true << false << false
                                     << 150.0 << 300.0 << QPointF(160, 170);
        QTest::newRow("whole, tall, centred") << 1.0 << QRectF(10, 20, 300, 800) << true << true << true
                                              << 150.0 << 300.0 << QPointF(160, 420);
        QTest::newRow("half, width bound") << 0.2 << QRectF(0, 0, 400, 1000) << true << false << false
                                           << 200.0 << 240.0 << QPointF(200, 200);
        QTest::newRow("half, height bound, centred across") << 0.2 << QRectF(0, 0, 1000, 240) << true << true
                                                            << false << 200.0 << 240.0 << QPointF(500, 200);
        QTest::newRow("south, minor side above") << 0.2 << QRectF(0, 10, 400, 1000) << false << false << false
                                                 << 200.0 << 240.0 << QPointF(200, 50);
    }
    void impaginazione()
    {
        QFETCH(double, f);
        QFETCH(QRectF, utile);
        QFETCH(bool, nord);
        QFETCH(bool, centrax);
        QFETCH(bool, centray);
        QFETCH(double, raggio);
        QFETCH(double, altezza);
        QFETCH(QPointF, centro);
        const Impaginazione im = impagina(f, utile, nord, centrax, centray);
        QCOMPARE(im.raggio, raggio);
        QCOMPARE(im.altezza, altezza);
        QCOMPARE(im.altezza, (1 + f) * im.raggio);
        QCOMPARE(im.centro, centro);
    }

    // Venice: summer sunrise north of east, so the necessary extent passes
    // 90 degrees on both sides and the dial is deeper than half a circle.
    void necessaria_a_venezia()
    {
        const Quadrante q = quadrante(venezia, year{2001} / 1 / 1);
        const Estensione e = calcolaestensione(1, q, minutiore(6, 18));
        QVERIFY(e.sinistra > M_PI / 2 + 0.2);
        QVERIFY(e.destra > M_PI / 2 + 0.2);
        QVERIFY(e.sinistra < M_PI && e.destra < M_PI);
        QCOMPARE(e.profondita, -100 * std::cos(std::max(e.sinistra, e.destra)));
        QVERIFY(!lineaopposta(e));
        const Impaginazione im = impagina(e.f(), QRectF(0, 0, 600, 2000), true, false, false);
        QCOMPARE(im.altezza, (1 + e.f()) * 600 / 2);

        // Restricted: the extents follow the depth of the curves.
        const Estensione r = calcolaestensione(2, q, minutiore(6, 18));
        QVERIFY(r.profondita > 0);
        QCOMPARE(r.sinistra, M_PI / 2 + std::asin(r.profondita / 100));
        QCOMPARE(r.destra, r.sinistra);
    }

    // Numbers every 10 degrees; 0, 90 and 180 never written; "azimuth"
    // counts from the other end.
    void tacche_data()
    {
        QTest::addColumn<int>("tipogon");
        QTest::addColumn<int>("grado");
        QTest::addColumn<int>("numero");
        QTest::addColumn<double>("fattore");
        QTest::addColumn<int>("stile");
        QTest::newRow("azimuth 10") << 1 << 10 << 170 << 0.98 << 5;
        QTest::newRow("azimuth 170") << 1 << 170 << 10 << 0.98 << 5;
        QTest::newRow("azimuth 90") << 1 << 90 << -1 << 0.98 << 5;
        QTest::newRow("azimuth 0") << 1 << 0 << -1 << 0.98 << 5;
        QTest::newRow("compass 10") << 2 << 10 << 10 << 0.98 << 5;
        QTest::newRow("compass 90") << 2 << 90 << -1 << 0.98 << 5;
        QTest::newRow("compass 180") << 2 << 180 << -1 << 0.98 << 5;
        QTest::newRow("declination 130") << 3 << 130 << 130 << 0.98 << 5;
        QTest::newRow("five") << 2 << 45 << -1 << 0.99 << 5;
        QTest::newRow("one") << 2 << 47 << -1 << 0.99 << 4;
    }
    void tacche()
    {
        QFETCH(int, tipogon);
        QFETCH(int, grado);
        QFETCH(int, numero);
        QFETCH(double, fattore);
        QFETCH(int, stile);
        const Tacca t = tacchescala(tipogon)[std::size_t(grado)];
        QCOMPARE(t.grado, grado);
        QCOMPARE(t.numero, numero);
        QCOMPARE(t.fattore, fattore);
        QCOMPARE(t.stile, stile);
    }

    // Ticks stop at the extents: from the top down in the north, from the
    // extent down through the bottom in the south.
    void tacchevisibili()
    {
        const auto tacca = [](int g) { return tacchescala(2)[std::size_t(g)]; };
        const Estensione e{100 * M_PI / 180, 95 * M_PI / 180, 0};
        QVERIFY(taccasinistra(tacca(100), e, true));
        QVERIFY(!taccasinistra(tacca(101), e, true));
        QVERIFY(taccadestra(tacca(95), e, true));
        QVERIFY(!taccadestra(tacca(96), e, true));
        const Estensione s{60 * M_PI / 180, 70 * M_PI / 180, 0};
        QVERIFY(!taccasinistra(tacca(59), s, false));
        QVERIFY(taccasinistra(tacca(60), s, false));
        QVERIFY(taccasinistra(tacca(180), s, false));
        QVERIFY(!taccadestra(tacca(70), s, false));
        QVERIFY(taccadestra(tacca(71), s, false));
    }

    // The scale arc: over the top in the north, through the bottom in the south.
    void archidellascala()
    {
        const auto nord = archiscala({2.0, 1.8, 0}, true, 100);
        QCOMPARE(nord.size(), std::size_t(1));
        QCOMPARE(nord[0].inizio, M_PI / 2 - 1.8);
        QCOMPARE(nord[0].fine, M_PI / 2 + 2.0);
        const auto sud = archiscala({0.0, 0.0, 100}, false, 100);  // whole, south: a full turn
        QCOMPARE(sud.size(), std::size_t(2));
        QCOMPARE(sud[0].fine - sud[0].inizio + sud[1].fine - sud[1].inizio, 2 * M_PI);
    }

    // "Only twelve o'clock" makes one line whatever the secondary step; the
    // step counts the lines.
    void lineeore_data()
    {
        QTest::addColumn<int>("orai");
        QTest::addColumn<int>("oraf");
        QTest::addColumn<int>("principale");
        QTest::addColumn<int>("secondaria");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("linee");
        QTest::newRow("only noon") << 6 << 18 << 0 << 0 << 720 << 1;
        QTest::newRow("only noon, every 10 min") << 6 << 18 << 0 << 3 << 720 << 1;
        QTest::newRow("every hour") << 6 << 18 << 1 << 0 << 360 << 13;
        QTest::newRow("every 2 hours") << 6 << 18 << 2 << 0 << 360 << 7;
        QTest::newRow("quarter hours") << 6 << 18 << 1 << 2 << 360 << 49;
        QTest::newRow("every minute to 25 h") << 23 << 0 << 1 << 5 << 1380 << 121;
    }
    void lineeore()
    {
        QFETCH(int, orai);
        QFETCH(int, oraf);
        QFETCH(int, principale);
        QFETCH(int, secondaria);
        QFETCH(int, inizio);
        QFETCH(int, linee);
        const OrarioLinee o = orariolinee(minutiore(orai, oraf), principale, secondaria);
        QCOMPARE(o.inizio, inizio);
        QCOMPARE(numerolinee(o), linee);
    }

    // Intermediate circles end the margin before the next month.
    void cerchi_data()
    {
        QTest::addColumn<int>("passo");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<QList<int>>("giorni");  // days of the month
        QTest::newRow("5 days in January") << passogiorni(3) << 0 << QList<int>{1, 6, 11, 16, 21, 26};
        QTest::newRow("15 days in January") << passogiorni(1) << 0 << QList<int>{1, 16};
        QTest::newRow("10 days in February") << passogiorni(2) << 1 << QList<int>{1, 11, 21};
        QTest::newRow("none") << passogiorni(0) << 3 << QList<int>{1};
        QTest::newRow("last day alone") << passogiorni(3) << 12 << QList<int>{31};
    }
    void cerchi()
    {
        QFETCH(int, passo);
        QFETCH(int, inizio);
        QFETCH(QList<int>, giorni);
        const Ciclo c = calcolaciclo(year{2001} / 3 / 1, 0);
        QList<int> visti;
        for (int d : giornicerchi(c, inizio, passo))
            visti << int(unsigned(c.data(d).day()));
        QCOMPARE(visti, giorni);
    }
    void cerchiognigiorno()
    {
        const Ciclo c = calcolaciclo(year{2001} / 3 / 1, 0);
        QCOMPARE(giornicerchi(c, 0, passogiorni(4)).size(), std::size_t(31));
        QCOMPARE(passomesi(0), 6);
        QCOMPARE(passomesi(4), 1);
    }

    // Labels on the 15th and on 14 February, counted from the start month.
    void etichette()
    {
        const Ciclo c = calcolaciclo(year{2001} / 3 / 1, 10);  // from November 2001
        const auto e = etichettemesi(c, 10);
        QCOMPARE(e.size(), std::size_t(12));
        QCOMPARE(e.front().giorno, 14);
        QCOMPARE(e.front().mese, 11);
        QCOMPARE(e[1].mese, 12);
        QCOMPARE(e[2].mese, 1);
        const year_month_day febbraio = c.data(e[3].giorno);
        QCOMPARE(unsigned(febbraio.month()), 2u);
        QCOMPARE(unsigned(febbraio.day()), 14u);
        QCOMPARE(testomese(1, 6), QStringLiteral("J"));
        QCOMPARE(testomese(2, 11), QStringLiteral("11"));
        QCOMPARE(testomese(3, 4), QStringLiteral("IV"));
        QCOMPARE(testomese(3, 9), QStringLiteral("IX"));
        QCOMPARE(testomese(0, 9), QString());
    }

    // An hour past 24 h of apparent time is kept only when asked; the
    // midnight sun of 75 N shows it.
    void tempooltre24()
    {
        const Quadrante q = quadrante({75, 15, 0}, year{2001} / 1 / 1, 40, 95);
        const CurvaOraria carta = calcolacurvaoraria(q, 1500, false);
        const CurvaOraria schermo = calcolacurvaoraria(q, 1500, true);
        QVERIFY(carta.visibile);
        QVERIFY(!carta.tratti.empty());
        QVERIFY(schermo.tratti.empty());
        // At Venice an 01:00 line never sees the sun and has no number.
        const CurvaOraria notte = calcolacurvaoraria(quadrante(venezia, year{2001} / 1 / 1), 60, true);
        QVERIFY(!notte.visibile);
        QVERIFY(notte.tratti.empty());
    }

    // Near the tropics the shadow of one clock time turns far round between
    // two days: the line follows it through the instants between them, every
    // point where the shadow of its instant falls. Away from them the line
    // is the day points alone, as ever.
    void lineetropicali_data()
    {
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::addColumn<double>("fuso");
        QTest::addColumn<bool>("soloigiorni");
        QTest::newRow("Singapore") << 1.35 << 103.8 << 8.0 << false;
        QTest::newRow("Venice") << venezia.latitudine << venezia.longitudine << venezia.fuso << true;
    }
    void lineetropicali()
    {
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        QFETCH(double, fuso);
        QFETCH(bool, soloigiorni);
        // Radii in millimetres: a dial of 100 mm.
        const Quadrante q = quadrante({latitudine, longitudine, fuso}, year{2026} / 12 / 13, 40, 95);
        const double passo = (q.esterno - q.interno) / q.ciclo.giorni;
        int aggiunti = 0;
        for (int minuti = 12 * 60; minuti <= 14 * 60; minuti += 15) {
            const CurvaOraria c = calcolacurvaoraria(q, minuti, false);
            QVERIFY(!c.tratti.empty());
            for (const QPolygonF& tratto : c.tratti) {
                for (qsizetype i = 0; i < tratto.size(); ++i) {
                    const QPointF p = tratto[i];
                    const double giorno = (std::hypot(p.x(), p.y()) - q.interno) / passo;
                    const Istante istante{giorno, minuti / 60.0, minuti / 60.0 - q.k};
                    Sole s{};
                    calcolaazimut(q.luogo, q.ciclo.inizio, std::span(&istante, 1), std::span(&s, 1));
                    const QPointF atteso = q.punto(giorno, s.azimut);
                    QVERIFY2(std::hypot(p.x() - atteso.x(), p.y() - atteso.y()) < 0.001,
                             qPrintable(QStringLiteral("%1 min, day %2").arg(minuti).arg(giorno)));
                    if (std::abs(giorno - std::round(giorno)) > 1e-6)
                        ++aggiunti;
                    if (i == 0)
                        continue;
                    const QPointF d = p - tratto[i - 1];
                    QVERIFY(std::hypot(d.x(), d.y()) <= 2);
                    const double svolta = std::abs(std::remainder(angolopolare(std::atan2(-p.x(), p.y()))
                                                                      - angolopolare(std::atan2(-tratto[i - 1].x(),
                                                                                                tratto[i - 1].y())),
                                                                  2 * M_PI));
                    QVERIFY2(svolta <= M_PI / 180 + 1e-9, qPrintable(QStringLiteral("%1 min, day %2").arg(minuti).arg(giorno)));
                }
            }
        }
        QCOMPARE(aggiunti == 0, soloigiorni);
    }

    // A date circle covers what the shadow sweeps between sunrise and sunset
    // within the hours: at the June solstice from 6 to 18 at Venice the
    // sun is up all the time, so the arcs join the 6:00 and 18:00 shadows:
    // one arc on each side of the direction 0, where the afternoon shadow
    // crosses it.
    // Across the date line: the Chatham Islands (176 33' W) keep a clock
    // ahead of Greenwich. On +12 the clock reads what it reads on -12, a day
    // later: the same dial, the sun a day on (under a degree).
    void lineadidata()
    {
        const Luogo avanti{-44, -176.55, 12}, indietro{-44, -176.55, -12};
        QCOMPARE(correzionelongitudine(avanti), correzionelongitudine(indietro));
        QVERIFY(std::abs(correzionelongitudine(avanti)) <= 12);
        const year_month_day oggi = year{2026} / 12 / 13;
        for (int minuti : {8 * 60, 12 * 60, 16 * 60}) {
            const CurvaOraria a = calcolacurvaoraria(quadrante(avanti, oggi), minuti, true);
            const CurvaOraria b = calcolacurvaoraria(quadrante(indietro, oggi), minuti, true);
            QVERIFY(a.visibile);
            QCOMPARE(a.tratti.size(), b.tratti.size());
            for (std::size_t i = 0; i < a.tratti.size(); ++i) {
                QCOMPARE(a.tratti[i].size(), b.tratti[i].size());
                for (qsizetype j = 0; j < a.tratti[i].size(); ++j) {
                    const QPointF p = a.tratti[i][j], q = b.tratti[i][j];
                    const double svolta = std::abs(std::remainder(std::atan2(p.y(), p.x()) - std::atan2(q.y(), q.x()), 2 * M_PI));
                    QVERIFY(svolta < M_PI / 180);
                }
            }
        }
    }

    // With a time zone every point of an hour line is the sun at that clock
    // time on that day's offset (taken here at the instant itself, from the
    // zone directly), each run on one offset, no segment across a change;
    // the date circles of a summer and a winter day are those of a dial on
    // that day's fixed offset. Chatham keeps a clock over 12 hours from its
    // mean time and still gets its whole dial.
    void zone_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<double>("latitudine");
        QTest::addColumn<double>("longitudine");
        QTest::addColumn<double>("fuso");  // the standard offset
        QTest::addColumn<int>("tratti");   // stretches of the 14:00 line
        QTest::newRow("Rome") << QByteArray("Europe/Rome") << 41.9 << 12.4833 << 1.0 << 3;
        QTest::newRow("Sydney") << QByteArray("Australia/Sydney") << -33.8667 << 151.2167 << 10.0 << 3;
        QTest::newRow("Kathmandu") << QByteArray("Asia/Kathmandu") << 27.7167 << 85.3167 << 5.75 << 1;
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham") << -43.95 << -176.55 << 12.75 << 3;
    }
    void zone()
    {
        QFETCH(QByteArray, zona);
        QFETCH(double, latitudine);
        QFETCH(double, longitudine);
        QFETCH(double, fuso);
        QFETCH(int, tratti);
        const QTimeZone fusoorario(zona);
        QVERIFY(fusoorario.isValid());
        Quadrante q = quadrante({latitudine, longitudine, fuso}, year{2001} / 1 / 1);
        q.legale = scartizona(fusoorario, q.ciclo, fuso);
        QCOMPARE(q.legale.size(), std::size_t(q.ciclo.giorni) + 1);
        const double passo = (q.esterno - q.interno) / q.ciclo.giorni;
        const auto data = [&q](double giorno) {
            const year_month_day d = q.ciclo.data(int(giorno));
            return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
        };
        // The same dial on the fixed offset of one instant.
        const auto fisso = [&](int giorno, int minuti) {
            const QDateTime istante(data(giorno), QTime(minuti / 60, minuti % 60), fusoorario);
            Quadrante f = q;
            f.legale.clear();
            f.luogo.fuso = istante.offsetFromUtc() / 3600.0;
            f.k = correzionelongitudine(f.luogo);
            return f;
        };
        for (int minuti : {7 * 60, 10 * 60 + 30, 12 * 60, 14 * 60, 17 * 60}) {
            const CurvaOraria c = calcolacurvaoraria(q, minuti, true);
            QVERIFY(c.visibile);
            QCOMPARE(c.fusi.size(), c.tratti.size());
            if (minuti == 14 * 60)
                QCOMPARE(int(c.estremi.size()), tratti);
            int punti = 0;
            for (std::size_t i = 0; i < c.tratti.size(); ++i) {
                const QPolygonF& t = c.tratti[i];
                const double primo = (std::hypot(t.front().x(), t.front().y()) - q.interno) / passo;
                const double ultimo = (std::hypot(t.back().x(), t.back().y()) - q.interno) / passo;
                const int a = int(std::round(primo)), b = int(std::round(ultimo));
                // One offset from the run's first day to its last.
                QCOMPARE(q.legale[std::size_t(a)], q.legale[std::size_t(b)]);
                QCOMPARE(c.fusi[i], fuso + q.legale[std::size_t(a)]);
                for (const QPointF& p : t) {
                    const double giorno = (std::hypot(p.x(), p.y()) - q.interno) / passo;
                    if (std::abs(giorno - std::round(giorno)) > 1e-6)
                        continue;  // a point between two days (near the tropics)
                    const int g = int(std::round(giorno));
                    const Quadrante f = fisso(g, minuti);
                    QCOMPARE(c.fusi[i], f.luogo.fuso);
                    const Istante x = f.istante(g, minuti / 60.0);
                    const Sole s = calcolaazimut(f.luogo, f.ciclo.inizio, g, x.tc, x.tm);
                    const QPointF atteso = f.punto(g, s.azimut);
                    QVERIFY2(std::hypot(p.x() - atteso.x(), p.y() - atteso.y()) < 1e-9,
                             qPrintable(QStringLiteral("%1 min, %2").arg(minuti).arg(data(g).toString(Qt::ISODate))));
                    ++punti;
                }
            }
            QVERIFY(punti > 150);
        }
        // The first day of each half of the year on its own offset.
        const Ore ore = minutiore(6, 18);
        for (int giorno : {14, 181}) {
            const std::vector<Arco> a = archigiorno(q, giorno, ore), b = archigiorno(fisso(giorno, 12 * 60), giorno, ore);
            QVERIFY(!a.empty());
            QCOMPARE(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(a[i].inizio, b[i].inizio);
                QCOMPARE(a[i].fine, b[i].fine);
            }
        }
    }

    // Rome from the first of January 2001: at 14:00 on the 1st of July the
    // shadow falls where it fell at 13:00 on the standard clock; on the
    // 15th of January where it does without a zone.
    void romaestate()
    {
        const Luogo roma{41.9, 12.4833, 1};
        Quadrante q = quadrante(roma, year{2001} / 1 / 1);
        const Quadrante senza = q;
        q.legale = scartizona(QTimeZone("Europe/Rome"), q.ciclo, 1);
        const auto punto = [](const Quadrante& x, int giorno, double orologio) {
            const Istante i = x.istante(giorno, orologio);
            return x.punto(giorno, calcolaazimut(x.luogo, x.ciclo.inizio, giorno, i.tc, i.tm).azimut);
        };
        const int luglio = int((sys_days{year{2001} / 7 / 1} - sys_days{year{2001} / 1 / 1}).count());
        QCOMPARE(punto(q, luglio, 14), punto(senza, luglio, 13));
        QCOMPARE(punto(q, 14, 14), punto(senza, 14, 14));
        // The changes of 25 March and 28 October split the line there.
        const CurvaOraria c = calcolacurvaoraria(q, 14 * 60, false);
        const double passo = (q.esterno - q.interno) / q.ciclo.giorni;
        std::vector<int> inizi;
        for (const QPolygonF& t : c.tratti)
            inizi.push_back(int(std::round((std::hypot(t.front().x(), t.front().y()) - q.interno) / passo)));
        QCOMPARE(inizi, (std::vector<int>{0, 83, 300}));
    }

    // An arc's cubic pieces stay on its circle: a 100 mm circle at 2,540
    // dots per inch within a thousandth of a millimetre, whatever its span.
    void cubiche_data()
    {
        QTest::addColumn<double>("inizio");
        QTest::addColumn<double>("fine");
        QTest::newRow("whole circle") << 0.0 << 2 * M_PI;
        QTest::newRow("a quarter from 10 degrees") << M_PI / 18 << M_PI / 18 + M_PI / 2;
        QTest::newRow("100 degrees") << 1.0 << 1.0 + 100 * M_PI / 180;
        QTest::newRow("a sliver") << 3.0 << 3.0001;
    }
    void cubiche()
    {
        QFETCH(double, inizio);
        QFETCH(double, fine);
        const double pixelmm = 2540 / 25.4;
        const double r = 100 * pixelmm;
        const QPointF centro(12345.5, 6789.25);
        const CubicheArco c = cubichearco(centro, {r, inizio, fine});
        QVERIFY(c.pezzi.size() >= std::size_t(std::ceil((fine - inizio) / (M_PI / 8) - 1e-9)));
        const auto angolo = [&](QPointF p) { return std::atan2(centro.y() - p.y(), p.x() - centro.x()); };
        QCOMPARE(std::remainder(angolo(c.inizio) - inizio, 2 * M_PI) + 1, 1.0);
        QCOMPARE(std::remainder(angolo(c.pezzi.back().fine) - fine, 2 * M_PI) + 1, 1.0);
        double peggiore = 0;
        QPointF p0 = c.inizio;
        for (const PezzoCubico& p : c.pezzi) {
            for (int i = 0; i <= 64; ++i) {
                const double t = i / 64.0, u = 1 - t;
                const QPointF b = u * u * u * p0 + 3 * u * u * t * p.controllo1 + 3 * u * t * t * p.controllo2
                                  + t * t * t * p.fine;
                peggiore = std::max(peggiore, std::abs(std::hypot(b.x() - centro.x(), b.y() - centro.y()) - r));
            }
            p0 = p.fine;
        }
        QVERIFY2(peggiore / pixelmm < 0.001, qPrintable(QString::number(peggiore / pixelmm)));
        QVERIFY(peggiore < 1e-6 * r);
    }

    void arcodelgiorno()
    {
        const Quadrante q = quadrante(venezia, year{2001} / 1 / 1, 40, 95);
        const int solstizio = 171;  // 21 June
        const auto archi = archigiorno(q, solstizio, minutiore(6, 18));
        QCOMPARE(archi.size(), std::size_t(2));
        double totale = 0;
        for (const Arco& a : archi) {
            QCOMPARE(a.raggio, q.raggio(solstizio));
            totale += a.fine - a.inizio;
        }
        const auto azimut = [&](double tc) {
            return calcolaazimut(q.luogo, q.ciclo.inizio, solstizio, tc, tc - q.k).azimut;
        };
        QVERIFY(std::abs(totale - (azimut(6) - azimut(18))) < 1e-9);
        // Polar night: no arc at all.
        const Quadrante polo = quadrante({80, 15, 1}, year{2001} / 1 / 1);
        QVERIFY(archigiorno(polo, 0, minutiore(6, 18)).empty());
    }
};

QTEST_GUILESS_MAIN(TestGeometria)
#include "tst_geometria.moc"
