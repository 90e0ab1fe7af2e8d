#pragma once
// Sun position, equation of time, sunrise and sunset, from a low-precision
// solar theory referred to 1900 January 0.5. Pure functions: no state, no
// allocation.

#include <chrono>
#include <span>

namespace tavo {

// Place values: latitude in degrees (+N), longitude in degrees (+E),
// time zone in hours (+E of Greenwich).
struct Luogo { double latitudine; double longitudine; double fuso; };

// azimut: radians from the South, positive toward the East, -pi..pi.
// tempovero: apparent solar time, hours. declinazione: radians.
// equazionetempo: hours (apparent minus mean). passi: iteration passes
// (1 for calcolaazimut).
struct Sole  { double azimut; double tempovero; double declinazione; double equazionetempo; int passi; };

// The sun at clock time tc (zone hours) and local mean time tm (tc - k) of the
// day `giorno` days after `inizio`.
Sole calcolaazimut(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, double tc, double tm);

// One instant of a batch: day offset from the start date (a fraction of a
// day moves the sun's elements along, not the clock), clock time tc and local
// mean time tm (hours).
struct Istante { double giorno; double tc; double tm; };

// calcolaazimut for many instants at once: soli[i] is the sun at istanti[i]
// (the elements taken at that instant), and alti[i], when `alti` is not empty,
// tells whether it stands above the horizon as solealto does. What is the same
// for every instant is computed once, and the trigonometry runs on vectors.
// Agrees with calcolaazimut within rounding (1e-11 radians and hours).
void calcolaazimut(const Luogo& luogo, std::chrono::year_month_day inizio, std::span<const Istante> istanti,
                   std::span<Sole> soli, std::span<bool> alti = {});

// Whether the sun of `sole` stands above the refracted horizon (centre 34'
// below it) at latitude `latitudine` (degrees): a day without sunset, or an
// hour angle within that of sunrise.
bool solealto(double latitudine, const Sole& sole);

// Evaluations of the sun's elements made so far by this process (one per
// instant of calcolaazimut, one per pass of calcolaalbatramonto's
// iteration): what a pass costs, for the benchmarks.
unsigned long long valutazionisole();

// Sunrise (segno -1) or sunset (segno +1) of the day `giorno` days after
// `inizio`, found by iteration from the seed tc/tm (k = fuso - longitude/15);
// tc and tm are updated to the event's clock and mean times.
Sole calcolaalbatramonto(const Luogo& luogo, std::chrono::year_month_day inizio, int giorno, int segno,
                         double k, double& tc, double& tm);

}  // namespace tavo
