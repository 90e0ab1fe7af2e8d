#pragma once
// The curves that make the dial readable, computed as plain segments and arcs
// of the dial frame: hour curves with the points for their numbers, the
// sunrise and sunset curves, the visible arcs of date circles and the places
// of the month labels. Nothing here draws.

#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <vector>

#include "drawing/geometria.h"
#include "solar/sole.h"

namespace tavo {

// Minutes of the hour lines: from `inizio` while <= `fine`, by `passo`.
struct OrarioLinee {
    int inizio = 0;
    int fine = 0;
    int passo = 60;
};
// `cuof(0)` 0 (only twelve o'clock) narrows the hour lines to 12:00 alone;
// the daytime curves and the date circles keep the span of `ore`.
OrarioLinee orariolinee(const Ore& ore, int frequenzaprincipale, int frequenzasecondaria);
int numerolinee(const OrarioLinee& o);

// The runs of a curve: each the points of consecutive segments drawn, one
// polyline of two points or more.
using Tratti = std::vector<QPolygonF>;

// One hour curve: its segments day by day while the sun is up, joined into
// runs, with the offset from UTC of each run's days (hours); whether the sun
// was up on any day; and, for each stretch of days on one offset (the whole
// cycle without a zone) where the sun was up, the first and last visible
// points F and Lp that its number goes by. No segment joins two days on
// different offsets.
struct EstremiOrari {
    QPointF primo;   // F
    QPointF ultimo;  // Lp
};
struct CurvaOraria {
    Tratti tratti;
    std::vector<double> fusi;  // one a run
    bool visibile = false;
    std::vector<EstremiOrari> estremi;
};
// `limitatempo`: keep only segments whose apparent time lies in 0..24 h.
// The sun of all its days is computed in one batch.
CurvaOraria calcolacurvaoraria(const Quadrante& q, int minuti, bool limitatempo);

// Chords (in runs) and arcs of one curve.
struct Tracce {
    Tratti linee;
    std::vector<Arco> archi;
};
// The sunrise (segno -1) or sunset (+1) curve within the drawn hours;
// `inclusivo` also accepts an event exactly on the start or end hour.
Tracce calcolacurvadiurna(const Quadrante& q, int segno, const Ore& ore, bool inclusivo);

// Month step of the main date circles (`giornif(0)`) and day step of the
// intermediate ones (`giornif(1)`; 32 for none).
int passomesi(int frequenzaprincipale);
int passogiorni(int frequenzaintermedia);
// Day offsets of the circles of month start i: its main circle first, then
// the intermediate circles that end at least the margin before the next month.
std::vector<int> giornicerchi(const Ciclo& c, int i, int passo);
// The arcs a day's shadow sweeps between its first and last visible instants,
// computed in ten-minute pieces and joined where they touch: one arc for each
// visible piece of the circle (two where it crosses the direction 0).
std::vector<Arco> archigiorno(const Quadrante& q, int giorno, const Ore& ore);

// Month labels: on the 15th of every month, the 14th of February; numbered
// from the start month.
struct EtichettaMese {
    int giorno = 0;
    int mese = 1;  // 1..12
};
std::vector<EtichettaMese> etichettemesi(const Ciclo& c, int partenza);
// `stile`: 1 initial letter, 2 arabic, 3 roman; text 333 gives the initials.
QString testomese(int stile, int mese);

}  // namespace tavo
