#pragma once
// Where everything goes on the dial: the year cycle, the radius of a day, the
// shadow point of a sun direction, the extent of the angle scale, the layout
// in the drawing area, the North line and the scale ticks. Pure functions over
// plain values; nothing here draws.
//
// Dial frame: origin at the needle, x right, y up, in device pixels (or in
// percent of R where a function says so). Azimuths are radians from the South,
// positive toward the East. Polar angles are radians counterclockwise from +x.

#include <QPointF>
#include <QRectF>
#include <QTimeZone>
#include <array>
#include <chrono>
#include <numbers>
#include <vector>

#include "solar/sole.h"

namespace tavo {

inline constexpr double pigreco = std::numbers::pi;

// The year cycle: `giorni` (N) days from `inizio` (S, day 1 of the start
// month of the current year), and the thirteen month starts. Month start 12
// is the last day of the cycle (364 or 365) and belongs to the month before.
struct Ciclo {
    std::chrono::year_month_day inizio;
    int giorni = 365;
    std::array<int, 13> iniziomese{};
    std::array<std::chrono::year_month, 13> mese{};

    std::chrono::year_month_day data(int giorno) const;
    // Whether day offset `giorno` falls in the month of month start `i`.
    bool inmese(int giorno, int i) const;
};

// `oggi` is the computer's date (a parameter: nothing reads the clock);
// `partenza` the start month, 0 = January.
Ciclo calcolaciclo(std::chrono::year_month_day oggi, int partenza);

// Longitude correction k = zone - longitude/15, hours: mean time = clock - k.
// Across the date line a zone may lie more than half a day from the place's
// mean time (+12 at 176 W): k is then brought within half a day, so that a
// clock time gives the mean time of its own day, while the sun is still
// taken at the clock time's true instant (the zone, not k, sets that).
double correzionelongitudine(const Luogo& luogo);

// Start and end of the drawn hours in minutes of the day; an end hour of 0 is
// read as 25 h.
struct Ore {
    int inizio = 0;
    int fine = 0;
};
Ore minutiore(int orai, int oraf);

// An arc of the dial frame: radius, and polar angles drawn counterclockwise
// from `inizio` to `fine` (fine >= inizio), radians.
struct Arco {
    double raggio = 0;
    double inizio = 0;
    double fine = 0;
};

// An arc as cubic curves on a device (y down) about the device point
// `centro`: its start point, then pieces of equal angle, at most 22.5 degrees
// each, whose control points lie along the end tangents at 4/3 tan(angle/4)
// of the radius. Each piece strays from the circle by less than 1e-6 of the
// radius, and every piece ends on the circle exactly.
struct PezzoCubico {
    QPointF controllo1, controllo2, fine;
};
struct CubicheArco {
    QPointF inizio;
    std::vector<PezzoCubico> pezzi;
};
CubicheArco cubichearco(QPointF centro, const Arco& arco);

// Polar angle of a shadow of azimuth A, brought into 0..2pi.
double angolopolare(double azimut);

// What every curve needs: the place, the cycle, k and the inner and outer
// radii (pixels, or percent of R for the extent computation).
struct Quadrante {
    Luogo luogo{};
    Ciclo ciclo{};
    double k = 0;
    double interno = 0;
    double esterno = 0;
    bool dallinterno = true;  // day 0 on the inner circle (`mesesu(0)`)
    // With a time zone, the hours its clock stands ahead of `luogo.fuso` on
    // each day 0..N of the cycle (summer time); empty without one.
    std::vector<double> legale{};

    // Radius of day offset d, 0 <= d <= N.
    double raggio(double giorno) const;
    // Shadow point of azimuth A at the radius of day d.
    QPointF punto(double giorno, double azimut) const;
    // Hours the clock of day d (a fraction counts as its day) stands ahead
    // of `luogo.fuso`: 0 without a zone.
    double scarto(double giorno) const;
    // The instant of clock time `orologio` (hours) on day d, as the sun
    // computation takes it: the clock of `luogo.fuso` and mean time.
    Istante istante(double giorno, double orologio) const;
};

// The hours a zone's clock stands ahead of `fuso` on each day 0..N of the
// cycle, taken at noon on that day's clock (a change of offset happens in the
// night, so noon stands for the hours a dial is read in); empty for an
// invalid zone.
std::vector<double> scartizona(const QTimeZone& zona, const Ciclo& ciclo, double fuso);

// Shadow point of azimuth A at radius r: (-r sin A, r cos A).
QPointF puntoombra(double raggio, double azimut);

// First and last visible azimuths of a day: the shadow at the later of sunrise
// and the start hour, and at the earlier of sunset and the end hour.
struct Limiti {
    double primo = 0;   // a1
    double ultimo = 0;  // a2
};
Limiti limitigiorno(const Quadrante& q, int giorno, const Ore& ore);

// Scale extents (scale angles from the top, radians) and the depth p of the
// dial on its minor side, percent of R.
struct Estensione {
    double sinistra = 0;  // morning shadows, left side
    double destra = 0;    // evening shadows, right side
    double profondita = 0;
    double f() const { return profondita / 100.0; }
};

// `scelta`: 0 whole, 1 necessary and sufficient, 2 restricted to the vertical
// encumbrance. `percento` carries the radii in percent of R.
Estensione calcolaestensione(int scelta, const Quadrante& percento, const Ore& ore);

// The dial in the usable area: its radius, the box (width, height) and the
// centre on the device.
struct Impaginazione {
    double raggio = 0;
    double larghezza = 0;
    double altezza = 0;  // E = (1 + f) R
    QPointF centro;
};
Impaginazione impagina(double f, const QRectF& utile, bool nord, bool centrax, bool centray);

// Text numbers of the North letter and of the opposite letter.
struct LettereNord {
    int nord = 0;
    int opposta = 0;
};
LettereNord letterenord(int tipogon, bool nord);
// Text numbers of the left and right cardinal letters.
LettereNord letterelaterali(int tipogon);

// End of the North line (dial y) for a letter of height h (already enlarged).
double finelineanord(double raggio, double altezzalettera, bool nord);
// Whether the scale reaches the opposite side, so the opposite line is drawn.
bool lineaopposta(const Estensione& e);

// One tick of the angle scale, on the right side; its left mirror negates x.
struct Tacca {
    int grado = 0;
    double fattore = 0.99;  // inner end = fattore * outer end
    int stile = 4;
    int numero = -1;        // the number written, -1 for none
};
std::array<Tacca, 181> tacchescala(int tipogon);
bool taccadestra(const Tacca& t, const Estensione& e, bool nord);
bool taccasinistra(const Tacca& t, const Estensione& e, bool nord);

// The scale circle's arcs (radius R).
std::vector<Arco> archiscala(const Estensione& e, bool nord, double raggio);

// The automatic size of a font: from `minima` up, the first size whose text
// height reaches `soglia`, less one, and never less than `minima`.
template <class Altezza>
int dimensioneadatta(int minima, double soglia, Altezza altezza)
{
    constexpr int massima = 4000;  // guards against a device that measures nothing
    int dimensione = minima;
    while (dimensione < massima && altezza(dimensione) < soglia)
        ++dimensione;
    return dimensione - 1 < minima ? minima : dimensione - 1;
}

}  // namespace tavo
