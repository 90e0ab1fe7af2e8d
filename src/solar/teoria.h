#pragma once
// The low-precision solar theory's formulas, shared by the single
// computations and the batches. Internal to the sun computations.

#include <chrono>
#include <cmath>
#include <numbers>

namespace tavo::teoria {

inline constexpr double pi = std::numbers::pi;

// Degrees to radians and back.
inline constexpr double radianti(double angolo) { return angolo * pi / 180.0; }
inline constexpr double gradi(double angolo) { return angolo * 180.0 / pi; }

// An angle in degrees brought into [0, 360).
inline double riduci360(double angolo) { return angolo - 360.0 * std::floor(angolo / 360.0); }

// Sine, cosine and tangent of an angle in degrees.
inline double sing(double angolo) { return std::sin(radianti(angolo)); }
inline double cosg(double angolo) { return std::cos(radianti(angolo)); }
inline double tang(double angolo) { return std::tan(radianti(angolo)); }

// The whole-day part of the Julian Day of a calendar date (its 0 h of
// Universal Time, less the day's fraction), Gregorian rules for every date.
inline double giornogiulianodata(std::chrono::year_month_day data) {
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
inline double giornogiuliano(std::chrono::year_month_day inizio, int giorno, double tc, double fuso) {
    return (giornogiulianodata(inizio) + giorno) + (tc - fuso) / 24.0;
}

// Julian centuries from 1900 January 0.5.
inline double secoli(double jd) { return (jd - 2415020.0) / 36525.0; }

// Mean elements of the sun at t0 Julian centuries from 1900 January 0.5.
struct Medi {
    double l;      // mean longitude, degrees, 0..360
    double m;      // mean anomaly, degrees
    double eps;    // mean obliquity, degrees
    double e;      // eccentricity
    double omega;  // longitude of the Moon's ascending node, degrees, 0..360
};
inline Medi medi(double t0) {
    const double t2 = t0 * t0;
    const double t3 = t2 * t0;
    return {riduci360(279.69668 + 36000.76892 * t0 + 0.0003025 * t2),
            358.47583 + 35999.04975 * t0 - 0.000150 * t2 - 0.0000033 * t3,
            23.452294 - 0.0130125 * t0 - 0.00000164 * t2 + 0.000000503 * t3,
            0.01675104 - 0.0000418 * t0 - 0.000000126 * t2, riduci360(259.18 - 1934.142 * t0)};
}

// Equation of time, radians, from y = tan^2(eps/2), the eccentricity and the
// sines and cosines of the mean longitude L and anomaly M.
inline double equazione(double y, double e, double sin2l, double cos2l, double sin4l, double sinm, double sin2m) {
    return y * sin2l - 2.0 * e * sinm + 4.0 * e * y * sinm * cos2l - 0.5 * y * y * sin4l - 1.25 * e * e * sin2m;
}

// Apparent longitude of the sun, degrees: the mean longitude, the equation of
// the centre and the nutation in longitude.
inline double apparente(double t0, double l, double sinm, double sin2m, double sin3m, double sinomega) {
    const double centro = (1.919460 - 0.004789 * t0 - 0.000014 * t0 * t0) * sinm +
                          (0.020094 - 0.000100 * t0) * sin2m + 0.000293 * sin3m;
    return l + centro - 0.00569 - 0.00479 * sinomega;
}

// Azimuth (radians, 0..pi from the South toward the West) of the sun's
// afternoon position at hour angle h (degrees, >= 0), latitude lat (degrees),
// declination decl (radians), given atan of the ratio below for h. The caller
// gives it its sign.
inline double rapporto(double h, double lat, double decl) {
    return sing(h) / (sing(lat) * cosg(h) - cosg(lat) * std::tan(decl));
}
inline double azimutpomeriggio(double arcotangente, double h, double lat, double decl) {
    double a = arcotangente;
    if (a < 0) a += pi;
    // On the meridian the ratio is zero either way: a hair past it tells
    // whether the sun stands due south or due north.
    if (a == 0 && rapporto(h + 1e-6, lat, decl) < 0) a = pi;
    return a;
}
inline double azimutpomeriggio(double h, double lat, double decl) {
    return azimutpomeriggio(std::atan(rapporto(h, lat, decl)), h, lat, decl);
}

// The afternoon azimuth signed for apparent time t: negative after noon; due
// north (+-pi) at apparent midnight north of the equator, due south (0) on
// and below it.
inline double azimutsegnato(double a, double t, double lat) {
    if (t > 12) a = -a;
    if (t <= 0) a = lat > 0 ? pi : 0.0;
    if (t >= 24) a = lat > 0 ? -pi : 0.0;
    return a;
}

// Refraction at the horizon: sunrise and sunset are the centre 34' below it.
inline constexpr double sinorizzonte = -0.00989;

// Cosine of the hour angle at which the sun crosses the refracted horizon.
inline double cosenoorizzonte(double sinlat, double coslat, double sindecl, double cosdecl) {
    return (sinorizzonte - sinlat * sindecl) / (coslat * cosdecl);
}

// Above the horizon: no sunset that day, or within the sunrise hour angle
// acos x (given as `arcocoseno`, radians) of noon.
inline bool sopraorizzonte(double x, double arcocoseno, double tempovero) {
    if (x <= -1) return true;
    if (x >= 1) return false;
    return gradi(arcocoseno) >= std::abs(tempovero - 12) * 15;
}

}  // namespace tavo::teoria
