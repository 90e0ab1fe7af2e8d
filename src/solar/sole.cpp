#include "solar/sole.h"

#include <cmath>
#include <numbers>

namespace tavo {
namespace {

constexpr double pi = std::numbers::pi;

// Degrees to radians and back.
constexpr double radianti(double angolo) { return angolo * pi / 180.0; }
constexpr double gradi(double angolo) { return angolo * 180.0 / pi; }

// An angle in degrees brought into [0, 360).
double riduci360(double angolo) { return angolo - 360.0 * std::floor(angolo / 360.0); }

// Sine, cosine and tangent of an angle in degrees.
double sing(double angolo) { return std::sin(radianti(angolo)); }
double cosg(double angolo) { return std::cos(radianti(angolo)); }
double tang(double angolo) { return std::tan(radianti(angolo)); }

// Julian Day of clock time tc (zone hours) on a calendar date, Gregorian rules
// for every date. The fractional day may leave the month; the formula copes.
double giornogiuliano(std::chrono::year_month_day data, double tc, double fuso) {
    double y = static_cast<int>(data.year());
    double m = static_cast<unsigned>(data.month());
    const double d = static_cast<unsigned>(data.day()) + (tc - fuso) / 24.0;
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const double a = std::floor(y / 100.0);
    const double b = 2.0 - a + std::floor(a / 4.0);
    return std::floor(365.25 * (y + 4716.0)) + std::floor(30.6001 * (m + 1.0)) + d + b - 1524.5;
}

struct Elementi {
    double declinazione;    // radians
    double equazionetempo;  // hours, apparent minus mean
};

// Declination and equation of time at an instant, from the mean elements of
// the sun referred to 1900 January 0.5 (Julian centuries t0 since then), the
// equation of the centre, the nutation in longitude and the classical series
// for the equation of time.
Elementi elementi(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, double tc) {
    const std::chrono::year_month_day data{std::chrono::sys_days{inizio} + std::chrono::days{giorno}};
    const double t0 = (giornogiuliano(data, tc, luogo.fuso) - 2415020.0) / 36525.0;
    const double t2 = t0 * t0;
    const double t3 = t2 * t0;

    const double l = riduci360(279.69668 + 36000.76892 * t0 + 0.0003025 * t2);      // mean longitude
    const double m = 358.47583 + 35999.04975 * t0 - 0.000150 * t2 - 0.0000033 * t3;  // mean anomaly
    const double eps = 23.452294 - 0.0130125 * t0 - 0.00000164 * t2 + 0.000000503 * t3;
    const double e = 0.01675104 - 0.0000418 * t0 - 0.000000126 * t2;
    const double y = tang(eps / 2.0) * tang(eps / 2.0);

    const double eqt = y * sing(2.0 * l) - 2.0 * e * sing(m) + 4.0 * e * y * sing(m) * cosg(2.0 * l) -
                       0.5 * y * y * sing(4.0 * l) - 1.25 * e * e * sing(2.0 * m);  // radians

    const double centro = (1.919460 - 0.004789 * t0 - 0.000014 * t2) * sing(m) +
                          (0.020094 - 0.000100 * t0) * sing(2.0 * m) + 0.000293 * sing(3.0 * m);
    const double omega = riduci360(259.18 - 1934.142 * t0);
    const double apparente = l + centro - 0.00569 - 0.00479 * sing(omega);
    // Mean obliquity: the nutation in obliquity is below this theory's accuracy.
    const double sindecl = sing(eps) * sing(apparente);

    return {std::asin(sindecl), gradi(eqt) / 15.0};
}

// Azimuth (radians, 0..pi from the South toward the West) of the sun's
// afternoon position at hour angle h (degrees, >= 0), latitude lat (degrees),
// declination decl (radians). The caller gives it its sign.
double azimutpomeriggio(double h, double lat, double decl) {
    const auto rapporto = [&](double hh) {
        return sing(hh) / (sing(lat) * cosg(hh) - cosg(lat) * std::tan(decl));
    };
    double a = std::atan(rapporto(h));
    if (a < 0) a += pi;
    // On the meridian the ratio is zero either way: a hair past it tells
    // whether the sun stands due south or due north.
    if (a == 0 && rapporto(h + 1e-6) < 0) a = pi;
    return a;
}

// Azimuth of the sun at apparent midnight: due north (+-pi) north of the
// equator, due south (0) on and below it.
double azimutmezzanotte(double lat, double segno) { return lat > 0 ? segno * pi : 0.0; }

}  // namespace

Sole calcolaazimut(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, double tc, double tm) {
    const Elementi el = elementi(luogo, inizio, giorno, tc);
    const double t = tm + el.equazionetempo;
    double a = azimutpomeriggio(std::abs(12.0 - t) * 15.0, luogo.latitudine, el.declinazione);
    if (t > 12) a = -a;
    if (t <= 0) a = azimutmezzanotte(luogo.latitudine, +1);
    if (t >= 24) a = azimutmezzanotte(luogo.latitudine, -1);
    return {a, t, el.declinazione, el.equazionetempo, 1};
}

Sole calcolaalbatramonto(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, int segno,
                         double k, double& tc, double& tm) {
    // Refraction at the horizon: the event is the centre 34' below it.
    const double sinorizzonte = -0.00989;
    // Convergence to 0.6 s; the guard only stops a pathological oscillation.
    const double tolleranza = 1.0 / 6000.0;
    const int massimopassi = 100;

    Elementi el{};
    double h0 = 0;  // radians
    double t = 12;
    int passi = 0;
    double cambio = 1;
    while (cambio > tolleranza && passi < massimopassi) {
        ++passi;
        el = elementi(luogo, inizio, giorno, tc);
        const double x = (sinorizzonte - sing(luogo.latitudine) * std::sin(el.declinazione)) /
                         (cosg(luogo.latitudine) * std::cos(el.declinazione));
        bool sorgeetramonta = false;
        if (x <= -1) {
            h0 = pi;  // never sets
        } else if (x >= 1) {
            h0 = 0;  // never rises
        } else {
            h0 = std::acos(x);
            sorgeetramonta = true;
        }
        t = 12.0 + segno * gradi(h0) / 15.0;
        cambio = sorgeetramonta ? std::abs((t - el.equazionetempo) - tm) : 0.0;
        tm = t - el.equazionetempo;
        tc = tm + k;
    }

    double a = azimutpomeriggio(gradi(h0), luogo.latitudine, el.declinazione);
    if (t > 12) a = -a;
    if (t <= 0) a = azimutmezzanotte(luogo.latitudine, +1);
    if (t >= 24) a = azimutmezzanotte(luogo.latitudine, -1);
    return {a, t, el.declinazione, el.equazionetempo, passi};
}

}  // namespace tavo
