// The batch of calcolaazimut, built twice: for any x86-64 (or other)
// processor, and with TAVO_LOTTO_AVX2 for processors with AVX2 and FMA, where
// the columns' arithmetic runs four values wide and the vector maths is
// called straight, with no instruction of the older encoding in between.

#include "solar/lotto.h"

#include <algorithm>
#include <cmath>

#include "solar/teoria.h"
#include "solar/vettori.h"

#include "solar/mvec.h"

#ifdef TAVO_LOTTO_AVX2
#define TAVO_LOTTO calcolaavx2
#else
#define TAVO_LOTTO calcola
#endif

namespace tavo::lotto {

using namespace teoria;

namespace funzioni {
#ifdef TAVO_LOTTO_AVX2
#define TAVO_LARGO(nome, f)                                                          \
    inline void nome(const double* x, double* y, int n)                              \
    {                                                                                \
        for (int i = 0; i < n; i += 4) _mm256_storeu_pd(y + i, f(_mm256_loadu_pd(x + i))); \
    }
TAVO_LARGO(seno, _ZGVdN4v_sin)
TAVO_LARGO(coseno, _ZGVdN4v_cos)
TAVO_LARGO(tangente, _ZGVdN4v_tan)
TAVO_LARGO(arcoseno, _ZGVdN4v_asin)
TAVO_LARGO(arcocoseno, _ZGVdN4v_acos)
TAVO_LARGO(arcotangente, _ZGVdN4v_atan)
#else
using vettori::arcocoseno;
using vettori::arcoseno;
using vettori::arcotangente;
using vettori::coseno;
using vettori::seno;
using vettori::tangente;
#endif
}  // namespace funzioni

void TAVO_LOTTO(const Luogo& luogo, std::chrono::year_month_day inizio, std::span<const Istante> istanti,
                std::span<Sole> soli, std::span<bool> alti) {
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
#ifdef TAVO_LOTTO_AVX2
        return std::floor(x);  // one rounding instruction here
#else
        const double t = static_cast<double>(static_cast<long long>(x));
        return t > x ? t - 1.0 : t;
#endif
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
        funzioni::tangente(k.x1, k.y1, pieni);
        funzioni::seno(k.x2, k.y2, pieni);
        funzioni::coseno(k.x2, k.x2, pieni);
        funzioni::seno(k.x3, k.y3, pieni);
        funzioni::coseno(k.x3, k.x3, pieni);
        funzioni::seno(k.x4, k.y4, pieni);
        funzioni::seno(k.x5, k.y5, pieni);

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
        funzioni::seno(k.x6, k.y6, pieni);

        // Declination's sine (into eps), apparent time (into t0), hour angle.
        for (int i = 0; i < pieni; ++i) {
            k.eps[i] = k.y5[i] * k.y6[i];
            k.t0[i] = k.tm[i] + k.e[i];
            k.x1[i] = std::abs(12.0 - k.t0[i]) * (15.0 * rad);
        }
        funzioni::arcoseno(k.eps, k.l, pieni);  // declination, radians
        funzioni::seno(k.x1, k.y1, pieni);
        funzioni::coseno(k.x1, k.x1, pieni);

        // The azimuth's ratio (into y2) and the horizon's cosine (into x3, and
        // clamped into x4 for its arc cosine).
        for (int i = 0; i < pieni; ++i) {
            const double sindecl = k.eps[i];
            const double cosdecl = std::sqrt(1.0 - sindecl * sindecl);
            k.y2[i] = k.y1[i] / (sinlat * k.x1[i] - coslat * (sindecl / cosdecl));
            k.x3[i] = cosenoorizzonte(sinlat, coslat, sindecl, cosdecl);
            k.x4[i] = std::clamp(k.x3[i], -1.0, 1.0);
        }
        funzioni::arcotangente(k.y2, k.y2, pieni);
        if (!alti.empty()) funzioni::arcocoseno(k.x4, k.x4, pieni);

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

}  // namespace tavo::lotto
