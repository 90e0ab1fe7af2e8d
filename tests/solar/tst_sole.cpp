#include <QDate>
#include <QTest>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>
#include <numbers>

#include "solar/sole.h"

using namespace tavo;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double nonmostrato = std::numeric_limits<double>::quiet_NaN();

double ingradi(double radianti) { return radianti * 180.0 / pi; }

std::chrono::year_month_day data(const QDate& d) {
    return std::chrono::year_month_day{std::chrono::year{d.year()}, std::chrono::month{unsigned(d.month())},
                                       std::chrono::day{unsigned(d.day())}};
}

// The place of the reference values: 45°26'15" N, 12°20'07" E, zone +1.
const Luogo venezia{45.4375, 12.0 + 20.0 / 60.0 + 7.0 / 3600.0, 1.0};
const double kvenezia = venezia.fuso - venezia.longitudine / 15.0;

// True when value agrees with a reference printed to `decimali` places,
// i.e. within half a unit of its last digit. A NaN reference was not printed.
bool concorda(double valore, double riferimento, int decimali) {
    return std::isnan(riferimento) || std::abs(valore - riferimento) <= 0.5 * std::pow(10.0, -decimali);
}

QByteArray scarto(const char* nome, double valore, double riferimento) {
    return QByteArray(nome) + " = " + QByteArray::number(valore, 'f', 7) + ", reference " +
           QByteArray::number(riferimento, 'f', 7);
}

}  // namespace

class TestSole : public QObject {
    Q_OBJECT

private slots:
    void azimut_data();
    void azimut();
    void albatramonto_data();
    void albatramonto();
    void senzaalbaotramonto_data();
    void senzaalbaotramonto();
    void mezzanotte_data();
    void mezzanotte();
    void lotto_data();
    void lotto();
};

// Reference values at clock noon of the zone; the later rows reach the same
// calendar days from earlier start dates, across a year end and 29 February 2000.
void TestSole::azimut_data() {
    QTest::addColumn<QDate>("inizio");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<double>("tempovero");  // hours, 5 places
    QTest::addColumn<double>("declinazione");  // degrees, 4 places
    QTest::addColumn<double>("equazione");  // minutes, 3 places
    QTest::addColumn<double>("azimut");  // degrees, 4 places

    const QDate gennaio2001(2001, 1, 1);
    QTest::newRow("1 January 2001") << gennaio2001 << 0 << 11.76175 << -22.9752 << -3.636 << 3.5365;
    QTest::newRow("15 February 2001") << gennaio2001 << 45 << nonmostrato << nonmostrato << -14.162 << 7.1247;
    QTest::newRow("6 November 2001") << gennaio2001 << 309 << 12.09564 << nonmostrato << 16.397 << -1.5684;
    QTest::newRow("6 November 2001 from December 2000") << QDate(2000, 12, 1) << 340 << 12.09564 << nonmostrato
                                                        << 16.397 << -1.5684;
    QTest::newRow("1 January 2001 across a leap day") << QDate(2000, 2, 1) << 335 << 11.76175 << -22.9752 << -3.636
                                                      << 3.5365;
}

void TestSole::azimut() {
    QFETCH(QDate, inizio);
    QFETCH(int, giorno);
    QFETCH(double, tempovero);
    QFETCH(double, declinazione);
    QFETCH(double, equazione);
    QFETCH(double, azimut);

    const Sole sole = calcolaazimut(venezia, data(inizio), giorno, 12.0, 12.0 - kvenezia);

    QVERIFY2(concorda(sole.tempovero, tempovero, 5), scarto("T", sole.tempovero, tempovero));
    QVERIFY2(concorda(ingradi(sole.declinazione), declinazione, 4),
             scarto("declination", ingradi(sole.declinazione), declinazione));
    QVERIFY2(concorda(sole.equazionetempo * 60.0, equazione, 3),
             scarto("equation of time", sole.equazionetempo * 60.0, equazione));
    QVERIFY2(concorda(ingradi(sole.azimut), azimut, 4), scarto("azimuth", ingradi(sole.azimut), azimut));
    QCOMPARE(sole.passi, 1);
}

// Sunrise and sunset seeded at 6 h and 18 h as the daytime curves do.
void TestSole::albatramonto_data() {
    QTest::addColumn<QDate>("inizio");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<int>("segno");
    QTest::addColumn<double>("orologio");  // clock time of the event, hours, 5 places
    QTest::addColumn<double>("tempovero");  // hours, 5 places
    QTest::addColumn<double>("azimut");  // degrees, 4 places
    QTest::addColumn<int>("passi");  // -1: not given

    const QDate gennaio2001(2001, 1, 1);
    QTest::newRow("sunrise 1 January") << gennaio2001 << 0 << -1 << 7.87354 << 7.63664 << 56.8664 << 2;
    QTest::newRow("sunset 1 January") << gennaio2001 << 0 << +1 << 16.60580 << nonmostrato << -56.9147 << -1;
    QTest::newRow("sunrise 22 June") << gennaio2001 << 172 << -1 << 4.40299 << nonmostrato << 125.2327 << -1;
    QTest::newRow("sunset 22 June") << gennaio2001 << 172 << +1 << 20.01810 << nonmostrato << -125.2245 << -1;
    QTest::newRow("sunset 22 June from July 2000") << QDate(2000, 7, 1) << 356 << +1 << 20.01810 << nonmostrato
                                                   << -125.2245 << -1;
}

void TestSole::albatramonto() {
    QFETCH(QDate, inizio);
    QFETCH(int, giorno);
    QFETCH(int, segno);
    QFETCH(double, orologio);
    QFETCH(double, tempovero);
    QFETCH(double, azimut);
    QFETCH(int, passi);

    double tc = 12.0 + 6.0 * segno;
    double tm = tc - kvenezia;
    const Sole sole = calcolaalbatramonto(venezia, data(inizio), giorno, segno, kvenezia, tc, tm);

    QVERIFY2(concorda(tc, orologio, 5), scarto("clock time", tc, orologio));
    QVERIFY2(std::abs(tm - (tc - kvenezia)) < 1e-9, scarto("mean time", tm, tc - kvenezia));
    QVERIFY2(concorda(sole.tempovero, tempovero, 5), scarto("T", sole.tempovero, tempovero));
    QVERIFY2(concorda(ingradi(sole.azimut), azimut, 4), scarto("azimuth", ingradi(sole.azimut), azimut));
    // The event's apparent time is its mean time plus the equation of time.
    QVERIFY2(std::abs(sole.tempovero - (tm + sole.equazionetempo)) < 1.0 / 6000.0,
             scarto("T", sole.tempovero, tm + sole.equazionetempo));
    if (passi >= 0) QCOMPARE(sole.passi, passi);
    QVERIFY(sole.passi >= 1 && sole.passi <= 3);
}

// Polar days and nights at 70°: one pass, T pinned to midnight or noon, the
// azimuth due north or due south by hemisphere and season.
void TestSole::senzaalbaotramonto_data() {
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<int>("giorno");  // from 1 January 2001
    QTest::addColumn<int>("segno");
    QTest::addColumn<double>("tempovero");
    QTest::addColumn<double>("azimut");  // radians

    QTest::newRow("70N June, sunrise") << 70.0 << 171 << -1 << 0.0 << pi;
    QTest::newRow("70N June, sunset") << 70.0 << 171 << +1 << 24.0 << -pi;
    QTest::newRow("70S December, sunrise") << -70.0 << 354 << -1 << 0.0 << 0.0;
    QTest::newRow("70S December, sunset") << -70.0 << 354 << +1 << 24.0 << 0.0;
    QTest::newRow("70N December, no sunrise") << 70.0 << 354 << -1 << 12.0 << 0.0;
    QTest::newRow("70N December, no sunset") << 70.0 << 354 << +1 << 12.0 << 0.0;
    QTest::newRow("70S June, no sunrise") << -70.0 << 171 << -1 << 12.0 << pi;
    QTest::newRow("70S June, no sunset") << -70.0 << 171 << +1 << 12.0 << pi;
}

void TestSole::senzaalbaotramonto() {
    QFETCH(double, latitudine);
    QFETCH(int, giorno);
    QFETCH(int, segno);
    QFETCH(double, tempovero);
    QFETCH(double, azimut);

    const Luogo luogo{latitudine, venezia.longitudine, venezia.fuso};
    const std::chrono::year_month_day inizio{std::chrono::year{2001}, std::chrono::January, std::chrono::day{1}};
    // Seed far from the event: with no crossing of the horizon the loop must not iterate.
    double tc = 12.0 - 6.0 * segno;
    double tm = tc - kvenezia;
    const Sole sole = calcolaalbatramonto(luogo, inizio, giorno, segno, kvenezia, tc, tm);

    QCOMPARE(sole.passi, 1);
    QVERIFY2(std::abs(sole.tempovero - tempovero) < 1e-9, scarto("T", sole.tempovero, tempovero));
    QVERIFY2(std::abs(sole.azimut - azimut) < 1e-12, scarto("azimuth", sole.azimut, azimut));
    QVERIFY2(std::abs(tm - (tempovero - sole.equazionetempo)) < 1e-9, scarto("mean time", tm, tempovero));
    QVERIFY2(std::abs(tc - (tm + kvenezia)) < 1e-9, scarto("clock time", tc, tm + kvenezia));
}

// Apparent time past midnight on either side of the day: due north above the
// equator, due south below it. A time just inside the day must lie close to
// that direction, or the rule and the geometry disagree.
void TestSole::mezzanotte_data() {
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<int>("giorno");  // from 1 January 2001
    QTest::addColumn<double>("oltre");  // mean time whose apparent time leaves the day
    QTest::addColumn<double>("dentro");  // mean time just inside the day
    QTest::addColumn<double>("azimut");  // radians

    // 1 January: equation of time -3.6 min, so mean 0 h is apparent -0.06 h.
    // 6 November: +16.4 min, so mean 24 h is apparent 24.27 h.
    QTest::newRow("north, before 0 h") << 45.4375 << 0 << 0.0 << 0.2 << pi;
    QTest::newRow("north, after 24 h") << 45.4375 << 309 << 24.0 << 23.5 << -pi;
    QTest::newRow("south, before 0 h") << -45.4375 << 0 << 0.0 << 0.2 << 0.0;
    QTest::newRow("south, after 24 h") << -45.4375 << 309 << 24.0 << 23.5 << 0.0;
}

void TestSole::mezzanotte() {
    QFETCH(double, latitudine);
    QFETCH(int, giorno);
    QFETCH(double, oltre);
    QFETCH(double, dentro);
    QFETCH(double, azimut);

    const Luogo luogo{latitudine, venezia.longitudine, venezia.fuso};
    const std::chrono::year_month_day inizio{std::chrono::year{2001}, std::chrono::January, std::chrono::day{1}};

    const Sole fuori = calcolaazimut(luogo, inizio, giorno, oltre + kvenezia, oltre);
    QVERIFY2(fuori.tempovero <= 0.0 || fuori.tempovero >= 24.0, scarto("T", fuori.tempovero, oltre));
    QVERIFY2(std::abs(fuori.azimut - azimut) < 1e-12, scarto("azimuth", fuori.azimut, azimut));

    const Sole vicino = calcolaazimut(luogo, inizio, giorno, dentro + kvenezia, dentro);
    QVERIFY2(vicino.tempovero > 0.0 && vicino.tempovero < 24.0, scarto("T", vicino.tempovero, dentro));
    QVERIFY2(std::abs(vicino.azimut - azimut) < 10.0 * pi / 180.0, scarto("azimuth", vicino.azimut, azimut));
}

// A batch gives what single calls give, within 1e-11 (radians, hours: a
// millionth of a millimetre on the dial), at every
// instant of a year of hour curves and of a day every ten minutes: the days
// of polar night and midnight sun, apparent times past 0 h and 24 h, and the
// horizon test included.
void TestSole::lotto_data() {
    QTest::addColumn<double>("latitudine");
    QTest::addColumn<double>("longitudine");
    QTest::addColumn<double>("fuso");
    QTest::newRow("Venice") << venezia.latitudine << venezia.longitudine << venezia.fuso;
    QTest::newRow("70 N") << 70.0 << 15.0 << 1.0;
    QTest::newRow("Cape Town") << -33.925 << 18.42 << 2.0;
    QTest::newRow("equator, far west of its zone") << 0.0 << -80.0 << -4.0;
}

void TestSole::lotto() {
    QFETCH(double, latitudine);
    QFETCH(double, longitudine);
    QFETCH(double, fuso);
    const Luogo luogo{latitudine, longitudine, fuso};
    const double k = fuso - longitudine / 15.0;
    const std::chrono::year_month_day inizio{std::chrono::year{2000}, std::chrono::March, std::chrono::day{1}};

    std::vector<Istante> istanti;
    for (int minuti = 0; minuti <= 1500; minuti += 97)
        for (int d = 0; d <= 366; ++d) istanti.push_back({double(d), minuti / 60.0, minuti / 60.0 - k});
    for (int minuti = 0; minuti <= 1500; minuti += 10) istanti.push_back({172, minuti / 60.0, minuti / 60.0 - k});

    // Junk first, so that an instant left unset cannot pass.
    std::vector<Sole> soli(istanti.size(), Sole{nonmostrato, nonmostrato, nonmostrato, nonmostrato, 0});
    std::unique_ptr<bool[]> alti(new bool[istanti.size()]);
    std::fill_n(alti.get(), istanti.size(), false);
    std::vector<bool> attesi(istanti.size());
    calcolaazimut(luogo, inizio, istanti, soli, std::span<bool>(alti.get(), istanti.size()));

    double peggiore = 0;
    int sopra = 0;
    for (std::size_t i = 0; i < istanti.size(); ++i) {
        const Istante& x = istanti[i];
        const Sole uno = calcolaazimut(luogo, inizio, int(x.giorno), x.tc, x.tm);
        const Sole& s = soli[i];
        const double scarti[] = {std::abs(s.azimut - uno.azimut), std::abs(s.tempovero - uno.tempovero),
                                 std::abs(s.declinazione - uno.declinazione),
                                 std::abs(s.equazionetempo - uno.equazionetempo)};
        for (double d : scarti) {
            QVERIFY2(d < 1e-11, scarto("batch azimuth", s.azimut, uno.azimut));
            peggiore = std::max(peggiore, d);
        }
        QCOMPARE(alti[i], solealto(latitudine, uno));
        sopra += alti[i];
    }
    // Both outcomes of the horizon test occur.
    QVERIFY(sopra > 0 && sopra < int(istanti.size()));
    qInfo("worst difference %.3g", peggiore);
}

QTEST_APPLESS_MAIN(TestSole)
#include "tst_sole.moc"
