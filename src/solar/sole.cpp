#include "solar/sole.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>

#include "solar/lotto.h"
#include "solar/teoria.h"
#include "solar/vettori.h"

namespace tavo {

using namespace teoria;

namespace {

// Counted once a call (a batch, an iteration), so that threads rarely meet here.
std::atomic<unsigned long long> valutazioni{0};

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
#ifdef TAVO_MVEC
    if (vettori::largo()) {
        lotto::calcolaavx2(luogo, inizio, istanti, soli, alti);
        return;
    }
#endif
    lotto::calcola(luogo, inizio, istanti, soli, alti);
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
