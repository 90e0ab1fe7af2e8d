#include "solar/sole.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>

#include "solar/vettori.h"

namespace tavo {
namespace {

constexpr double pi = std::numbers::pi;

// Counted once a call (a batch, an iteration), so that threads rarely meet here.
std::atomic<unsigned long long> valutazioni{0};

// Degrees to radians and back.
constexpr double radianti(double angolo) { return angolo * pi / 180.0; }
constexpr double gradi(double angolo) { return angolo * 180.0 / pi; }

// An angle in degrees brought into [0, 360).
double riduci360(double angolo) { return angolo - 360.0 * std::floor(angolo / 360.0); }

// Sine, cosine and tangent of an angle in degrees.
double sing(double angolo) { return std::sin(radianti(angolo)); }
double cosg(double angolo) { return std::cos(radianti(angolo)); }
double tang(double angolo) { return std::tan(radianti(angolo)); }

// The whole-day part of the Julian Day of a calendar date (its 0 h of
// Universal Time, less the day's fraction), Gregorian rules for every date.
double giornogiulianodata(std::chrono::year_month_day data) {
    double y = static_cast<int>(data.year());
    double m = static_cast<unsigned>(data.month());
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const double a = std::floor(y / 100.0);
    const double b = 2.0 - a + std::floor(a / 4.0);
    return std::floor(365.25 * (y + 4716.0)) + std::floor(30.6001 * (m + 1.0)) + static_cast<unsigned>(data.day()) +
           b - 1524.5;
}

// Julian Day of clock time tc (zone hours) on day `giorno` after `inizio`.
// The fraction of the day may leave the date; the whole-day part is exact,
// so a day's offset simply adds to it.
double giornogiuliano(std::chrono::year_month_day inizio, int giorno, double tc, double fuso) {
    return (giornogiulianodata(inizio) + giorno) + (tc - fuso) / 24.0;
}

// Julian centuries from 1900 January 0.5.
double secoli(double jd) { return (jd - 2415020.0) / 36525.0; }

// Mean elements of the sun at t0 Julian centuries from 1900 January 0.5.
struct Medi {
    double l;      // mean longitude, degrees, 0..360
    double m;      // mean anomaly, degrees
    double eps;    // mean obliquity, degrees
    double e;      // eccentricity
    double omega;  // longitude of the Moon's ascending node, degrees, 0..360
};
Medi medi(double t0) {
    const double t2 = t0 * t0;
    const double t3 = t2 * t0;
    return {riduci360(279.69668 + 36000.76892 * t0 + 0.0003025 * t2),
            358.47583 + 35999.04975 * t0 - 0.000150 * t2 - 0.0000033 * t3,
            23.452294 - 0.0130125 * t0 - 0.00000164 * t2 + 0.000000503 * t3,
            0.01675104 - 0.0000418 * t0 - 0.000000126 * t2, riduci360(259.18 - 1934.142 * t0)};
}

// Equation of time, radians, from y = tan^2(eps/2), the eccentricity and the
// sines and cosines of the mean longitude L and anomaly M.
double equazione(double y, double e, double sin2l, double cos2l, double sin4l, double sinm, double sin2m) {
    return y * sin2l - 2.0 * e * sinm + 4.0 * e * y * sinm * cos2l - 0.5 * y * y * sin4l - 1.25 * e * e * sin2m;
}

// Apparent longitude of the sun, degrees: the mean longitude, the equation of
// the centre and the nutation in longitude.
double apparente(double t0, double l, double sinm, double sin2m, double sin3m, double sinomega) {
    const double centro = (1.919460 - 0.004789 * t0 - 0.000014 * t0 * t0) * sinm +
                          (0.020094 - 0.000100 * t0) * sin2m + 0.000293 * sin3m;
    return l + centro - 0.00569 - 0.00479 * sinomega;
}

struct Elementi {
    double declinazione;    // radians
    double equazionetempo;  // hours, apparent minus mean
};

// Declination and equation of time at an instant, from the mean elements of
// the sun referred to 1900 January 0.5, the equation of the centre, the
// nutation in longitude and the classical series for the equation of time.
Elementi elementi(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, double tc) {
    valutazioni.fetch_add(1, std::memory_order_relaxed);
    const double t0 = secoli(giornogiuliano(inizio, giorno, tc, luogo.fuso));
    const auto [l, m, eps, e, omega] = medi(t0);
    const double y = tang(eps / 2.0) * tang(eps / 2.0);
    const double eqt = equazione(y, e, sing(2.0 * l), cosg(2.0 * l), sing(4.0 * l), sing(m), sing(2.0 * m));
    // Mean obliquity: the nutation in obliquity is below this theory's accuracy.
    const double sindecl = sing(eps) * sing(apparente(t0, l, sing(m), sing(2.0 * m), sing(3.0 * m), sing(omega)));
    return {std::asin(sindecl), gradi(eqt) / 15.0};
}

// Azimuth (radians, 0..pi from the South toward the West) of the sun's
// afternoon position at hour angle h (degrees, >= 0), latitude lat (degrees),
// declination decl (radians), given atan of the ratio below for h. The caller
// gives it its sign.
double rapporto(double h, double lat, double decl) {
    return sing(h) / (sing(lat) * cosg(h) - cosg(lat) * std::tan(decl));
}
double azimutpomeriggio(double arcotangente, double h, double lat, double decl) {
    double a = arcotangente;
    if (a < 0) a += pi;
    // On the meridian the ratio is zero either way: a hair past it tells
    // whether the sun stands due south or due north.
    if (a == 0 && rapporto(h + 1e-6, lat, decl) < 0) a = pi;
    return a;
}
double azimutpomeriggio(double h, double lat, double decl) {
    return azimutpomeriggio(std::atan(rapporto(h, lat, decl)), h, lat, decl);
}

// The afternoon azimuth signed for apparent time t: negative after noon; due
// north (+-pi) at apparent midnight north of the equator, due south (0) on
// and below it.
double azimutsegnato(double a, double t, double lat) {
    if (t > 12) a = -a;
    if (t <= 0) a = lat > 0 ? pi : 0.0;
    if (t >= 24) a = lat > 0 ? -pi : 0.0;
    return a;
}

// Refraction at the horizon: sunrise and sunset are the centre 34' below it.
constexpr double sinorizzonte = -0.00989;

// Cosine of the hour angle at which the sun crosses the refracted horizon.
double cosenoorizzonte(double sinlat, double coslat, double sindecl, double cosdecl) {
    return (sinorizzonte - sinlat * sindecl) / (coslat * cosdecl);
}

// Above the horizon: no sunset that day, or within the sunrise hour angle
// acos x (given as `arcocoseno`, radians) of noon.
bool sopraorizzonte(double x, double arcocoseno, double tempovero) {
    if (x <= -1) return true;
    if (x >= 1) return false;
    return gradi(arcocoseno) >= std::abs(tempovero - 12) * 15;
}

}  // namespace

Sole calcolaazimut(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, double tc, double tm) {
    vettori::pulisci();
    const Elementi el = elementi(luogo, inizio, giorno, tc);
    const double t = tm + el.equazionetempo;
    const double a = azimutpomeriggio(std::abs(12.0 - t) * 15.0, luogo.latitudine, el.declinazione);
    return {azimutsegnato(a, t, luogo.latitudine), t, el.declinazione, el.equazionetempo, 1};
}

unsigned long long valutazionisole() { return valutazioni.load(); }

bool solealto(double latitudine, const Sole& sole) {
    const double x = cosenoorizzonte(sing(latitudine), cosg(latitudine), std::sin(sole.declinazione),
                                     std::cos(sole.declinazione));
    return sopraorizzonte(x, std::acos(std::clamp(x, -1.0, 1.0)), sole.tempovero);
}

void calcolaazimut(const Luogo& luogo, std::chrono::year_month_day inizio, std::span<const Istante> istanti,
                   std::span<Sole> soli, std::span<bool> alti) {
    vettori::pulisci();
    valutazioni.fetch_add(istanti.size(), std::memory_order_relaxed);
    // Once for the whole batch.
    const double giorno0 = giornogiulianodata(inizio);
    const double sinlat = sing(luogo.latitudine);
    const double coslat = cosg(luogo.latitudine);
    // Products in place of quotients: the loops below stay free of divisions
    // and calls, so the compiler keeps them on vectors.
    constexpr double rad = pi / 180.0;
    constexpr double gra = 180.0 / pi;
    constexpr double giro = 1.0 / 360.0;
    // floor() of the values met here (far below 2^52), without a library call.
    const auto pavimento = [](double x) {
        const double t = static_cast<double>(static_cast<long long>(x));
        return t > x ? t - 1.0 : t;
    };

    // Blocks of instants, each value a column; the tail of the last block
    // repeats its last instant.
    constexpr int n = 64;
    static_assert(n % vettori::blocco == 0);
    alignas(64) struct Colonne {
        double tc[n], tm[n], gg[n];
        double t0[n], l[n], m[n], eps[n], e[n];
        double x1[n], x2[n], x3[n], x4[n], x5[n], x6[n], y1[n], y2[n], y3[n], y4[n], y5[n], y6[n];
    } k;

    for (std::size_t primo = 0; primo < istanti.size(); primo += n) {
        const int quanti = int(std::min<std::size_t>(n, istanti.size() - primo));
        const int pieni = (quanti + vettori::blocco - 1) / vettori::blocco * vettori::blocco;
        for (int i = 0; i < pieni; ++i) {
            const Istante& x = istanti[primo + std::size_t(std::min(i, quanti - 1))];
            k.gg[i] = x.giorno;
            k.tc[i] = x.tc;
            k.tm[i] = x.tm;
        }

        // Mean elements, and the angles whose sines and cosines they need.
        for (int i = 0; i < pieni; ++i) {
            const double t0 = ((giorno0 + k.gg[i]) + (k.tc[i] - luogo.fuso) * (1.0 / 24.0) - 2415020.0) *
                              (1.0 / 36525.0);
            const double t2 = t0 * t0;
            const double t3 = t2 * t0;
            const double l = 279.69668 + 36000.76892 * t0 + 0.0003025 * t2;
            const double omega = 259.18 - 1934.142 * t0;
            k.t0[i] = t0;
            k.l[i] = l - 360.0 * pavimento(l * giro);
            k.m[i] = 358.47583 + 35999.04975 * t0 - 0.000150 * t2 - 0.0000033 * t3;
            k.eps[i] = 23.452294 - 0.0130125 * t0 - 0.00000164 * t2 + 0.000000503 * t3;
            k.e[i] = 0.01675104 - 0.0000418 * t0 - 0.000000126 * t2;
            k.x1[i] = k.eps[i] * (0.5 * rad);
            k.x2[i] = 2.0 * k.l[i] * rad;
            k.x3[i] = k.m[i] * rad;
            k.x4[i] = (omega - 360.0 * pavimento(omega * giro)) * rad;
            k.x5[i] = k.eps[i] * rad;
        }
        vettori::tangente(k.x1, k.y1, pieni);
        vettori::seno(k.x2, k.y2, pieni);
        vettori::coseno(k.x2, k.x2, pieni);
        vettori::seno(k.x3, k.y3, pieni);
        vettori::coseno(k.x3, k.x3, pieni);
        vettori::seno(k.x4, k.y4, pieni);
        vettori::seno(k.x5, k.y5, pieni);

        // Equation of time (hours, into e) and the apparent longitude; the
        // multiple angles come from the double-angle rules.
        for (int i = 0; i < pieni; ++i) {
            const double y = k.y1[i] * k.y1[i];
            const double sin2l = k.y2[i], cos2l = k.x2[i], sinm = k.y3[i], cosm = k.x3[i];
            const double sin2m = 2.0 * sinm * cosm;
            const double sin3m = sinm * (3.0 - 4.0 * sinm * sinm);
            k.e[i] = equazione(y, k.e[i], sin2l, cos2l, 2.0 * sin2l * cos2l, sinm, sin2m) * (gra / 15.0);
            k.x6[i] = apparente(k.t0[i], k.l[i], sinm, sin2m, sin3m, k.y4[i]) * rad;
        }
        vettori::seno(k.x6, k.y6, pieni);

        // Declination's sine (into eps), apparent time (into t0), hour angle.
        for (int i = 0; i < pieni; ++i) {
            k.eps[i] = k.y5[i] * k.y6[i];
            k.t0[i] = k.tm[i] + k.e[i];
            k.x1[i] = std::abs(12.0 - k.t0[i]) * (15.0 * rad);
        }
        vettori::arcoseno(k.eps, k.l, pieni);  // declination, radians
        vettori::seno(k.x1, k.y1, pieni);
        vettori::coseno(k.x1, k.x1, pieni);

        // The azimuth's ratio (into y2) and the horizon's cosine (into x3, and
        // clamped into x4 for its arc cosine).
        for (int i = 0; i < pieni; ++i) {
            const double sindecl = k.eps[i];
            const double cosdecl = std::sqrt(1.0 - sindecl * sindecl);
            k.y2[i] = k.y1[i] / (sinlat * k.x1[i] - coslat * (sindecl / cosdecl));
            k.x3[i] = cosenoorizzonte(sinlat, coslat, sindecl, cosdecl);
            k.x4[i] = std::clamp(k.x3[i], -1.0, 1.0);
        }
        vettori::arcotangente(k.y2, k.y2, pieni);
        if (!alti.empty()) vettori::arcocoseno(k.x4, k.x4, pieni);

        for (int i = 0; i < quanti; ++i) {
            const std::size_t j = primo + std::size_t(i);
            const double t = k.t0[i];
            const double decl = k.l[i];
            const double a = azimutpomeriggio(k.y2[i], std::abs(12.0 - t) * 15.0, luogo.latitudine, decl);
            soli[j] = {azimutsegnato(a, t, luogo.latitudine), t, decl, k.e[i], 1};
            if (!alti.empty()) alti[j] = sopraorizzonte(k.x3[i], k.x4[i], t);
        }
    }
}

Sole calcolaalbatramonto(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, int segno,
                         double k, double& tc, double& tm) {
    vettori::pulisci();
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
        const double x = cosenoorizzonte(sing(luogo.latitudine), cosg(luogo.latitudine), std::sin(el.declinazione),
                                         std::cos(el.declinazione));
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

    const double a = azimutpomeriggio(gradi(h0), luogo.latitudine, el.declinazione);
    return {azimutsegnato(a, t, luogo.latitudine), t, el.declinazione, el.equazionetempo, passi};
}

}  // namespace tavo
