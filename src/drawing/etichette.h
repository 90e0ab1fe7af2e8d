#pragma once
// Where the labels of a dial go once their places are computed: a label that
// would cover another label, the North line or a cardinal letter slides along
// its own line, outward or inward, by the least distance that clears it; one
// that cannot be cleared within a short distance is left out. A label that
// covers nothing stays exactly where it was computed. Pure geometry: boxes
// are upright rectangles in the dial frame, nothing is measured or drawn.

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <span>
#include <vector>

namespace tavo {

// An upright box by its centre and size.
struct Scatola {
    QPointF centro;
    QSizeF misura;
};

// Whether two boxes overlap by more than a touch.
bool sovrapposte(const Scatola& a, const Scatola& b);

struct Etichetta {
    Scatola scatola;
    // The unit direction of the label's own line, outward; a label without
    // one (a cardinal letter) never moves and is an obstacle to the others.
    QPointF direzione;
    bool fissa() const { return direzione.isNull(); }
};

// How far a label may slide, in heights of its own box.
inline constexpr double scostamentomassimo = 1.5;

// The centre of every label after placement, in the order given; nothing for
// a label left out. `ostacoli` are lines no label should cover (the North
// line, as a thin box). Labels that overlap nothing keep their centres; the
// others are placed in the order given, each clear of the obstacles, the
// fixed labels, the labels that overlap nothing and those placed before it.
// A label whose own line runs beside an obstacle, within 15 degrees of it
// (the noon numbers beside the North line), may find no place clear of it
// within reach: it is then placed clear of the rest alone, since a line under
// a number leaves both readable and a dial without its noon would not. Any
// other label that cannot be cleared is left out.
std::vector<std::optional<QPointF>> collocaetichette(std::span<const Etichetta> etichette,
                                                     std::span<const Scatola> ostacoli);

}  // namespace tavo
