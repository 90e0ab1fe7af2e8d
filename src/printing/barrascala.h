#pragma once
// The scale check of the paper pass: a bar 100 mm long along each axis from a
// common corner, a tick every 10 mm and the text "100 mm", so that a print
// can be measured in both directions.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

#include "drawing/passata.h"
#include "drawing/uscita.h"
#include "settings/impostazioni.h"

namespace tavo {

inline constexpr double lunghezzabarra = 100;  // mm, each arm
inline constexpr double passobarra = 10;       // mm between ticks

// The corner of the two arms on the device and the way each arm runs from it
// (+1 right or down, -1 left or up).
struct AngoloBarra {
    QPointF angolo;
    int versox = 1;
    int versoy = -1;
};

// The first corner of the usable area (bottom left, bottom right, top left,
// top right) where the bar stays clear of the dial (its circle within its
// box, widened by `distanza`) and of the notes block (`note`, widened the
// same); nothing when no corner is free. The bar takes two strips from the
// corner: one along the horizontal edge, `braccia.width()` long and
// `spessori.height()` deep, and one along the vertical edge,
// `braccia.height()` long and `spessori.width()` deep. Device pixels
// throughout; `nord` tells on which side of the centre the dial's box reaches
// only its depth.
std::optional<AngoloBarra> angololibero(const QRectF& utile, const Risultato& bussola, bool nord,
                                        const QRectF& note, QSizeF braccia, QSizeF spessori, double distanza);

// Draws the bar on a page where the dial `bussola` and the notes (`note`,
// the area they took) have been drawn, in the notes font and colour; `nord`
// as for `angololibero`. False when no corner is free: nothing is drawn then.
bool disegnabarrascala(Uscita& uscita, const Impostazioni& imp, const Pagina& pagina, const Risultato& bussola,
                       const QRectF& note, bool nord);

}  // namespace tavo
