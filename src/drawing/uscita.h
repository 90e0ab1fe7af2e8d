#pragma once
// The one output under every drawing: the dial's pass, the notes block and
// the scale check draw on it and on nothing else. A painter stands behind it
// for the window, the printer, PDF, SVG and PNG (Pittura); a collector of
// vectors for DXF and CSV. Coordinates are device pixels of the page the
// dial is laid out on (x right, y down), the units every drawer computes in;
// an arc comes as the pass computed it, about the dial centre.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include "drawing/geometria.h"

namespace tavo {

// The kinds of element drawn on a page. The pass names each group as it
// starts, and the paper pass its notes and scale check, so that an output
// that keeps layers can sort what follows.
enum class Strato {
    nord,              // North line, its letters, the cross bar
    goniometro,        // cardinal letters, scale circle, ticks and numbers
    oreprincipali,     // one main hour line and its number
    oresecondarie,     // one secondary hour line and its number
    curvediurne,       // sunrise and sunset curves
    cerchiprincipali,  // one main date circle
    cerchiintermedi,   // one intermediate date circle
    etichette,         // month labels
    note,              // the notes block of the paper pass
    barrascala,        // the scale check of the paper pass
};

// Line patterns, in the order of the style indices 0..3.
enum class Motivo { continuo, tratteggiato, punteggiato, trattopunto };

// How a run, a segment or an arc is stroked.
struct Penna {
    QColor colore;
    double larghezza = 1;  // device pixels
    Motivo motivo = Motivo::continuo;
    // Flat ends and mitred corners, so that the ink ends exactly at the
    // points (the scale check); otherwise a solid line has round ends and
    // bevelled joins, a patterned one square dashes.
    bool netta = false;
};

class Uscita {
public:
    virtual ~Uscita() = default;

    // A group of elements starts. `chiave` names which one: the minute of
    // the day of an hour line, the date of a date circle in days since
    // 1970-01-01; 0 for the other groups.
    virtual void strato(Strato quale, int chiave) = 0;
    // The offset from UTC, in minutes, of the clock that the hour-line runs
    // and date circles that follow are read by. Only an output that writes
    // clock times keeps it.
    virtual void fusoorario(int minuti) { (void)minuti; }

    // A rectangle filled with a colour: the blank sheet, the dial's background.
    virtual void riempi(const QRectF& area, const QColor& colore) = 0;
    // One segment, and a run of segments end to end (one stroke).
    virtual void segmento(QPointF da, QPointF a, const Penna& penna) = 0;
    virtual void tratto(const QPolygonF& punti, const Penna& penna) = 0;
    // A piece of circle about `centro`, the dial centre on the device; the
    // arc's angles run counterclockwise from +x with y up, as in the dial
    // frame (an end below its start runs clockwise).
    virtual void arco(QPointF centro, const Arco& arco, const Penna& penna) = 0;

    // The font and colour of the texts that follow, set once ahead of a
    // block of them (the notes).
    virtual void stiletesti(const QFont& font, const QColor& colore) = 0;
    // A thin white halo behind a text written from `base`, its baseline's
    // left end: the lines under it stay whole, only their look is cleared.
    virtual void alone(QPointF base, const QString& testo, const QFont& font) = 0;
    // A text written from `base`, its baseline's left end.
    virtual void scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore) = 0;
    // The metrics of a font on this output, at its resolution: every text
    // is measured and placed with them.
    virtual QFontMetricsF metrica(const QFont& font) const = 0;
};

}  // namespace tavo
