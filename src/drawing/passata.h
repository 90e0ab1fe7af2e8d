#pragma once
// One drawing pass of the whole dial, for every surface: the screen preview,
// the printed page and the exported files all run it over an output (a
// painter, or the collector of the vector files).

#include <QPointF>
#include <chrono>

#include "drawing/uscita.h"
#include "settings/esito.h"
#include "settings/impostazioni.h"
#include "solar/sole.h"

class QPainter;

namespace tavo {

// Progress and cancel of a pass. The pass calls these at its fixed check
// points; a `punto()` that returns true cancels the pass at that point, and
// the caller discards the page.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;
    virtual void generale(int /*valore 0..100*/) {}
    virtual void intervallopassi(int /*minimo*/, int /*massimo*/) {}  // shows the step bar
    virtual void passo(int /*valore*/) {}
    virtual void nascondipassi() {}
    // Check point: let pending events run; true when the user cancelled.
    virtual bool punto() { return false; }
};

enum class Superficie { schermo, carta };

// What a sheet carries beside the dial and its notes, as the window's menu or
// the command line chose it.
struct OpzioniFoglio {
    bool barrascala = false;  // paper: a 100 mm bar on each axis in a corner the dial leaves free
    bool aloni = false;       // a thin white halo behind every text, lines kept whole underneath
    // Labels that would cover each other, the North line or a cardinal
    // letter slide along their lines or are left out (the window's picture
    // too); off, every label stands where the label rule puts it.
    bool separaetichette = true;
};

// The device area of one pass, in device pixels, and the options of the
// pass that a window or the command line sets.
struct Pagina {
    Superficie superficie = Superficie::schermo;
    double larghezza = 0;  // screen: the picture; paper: the printable area
    double altezza = 0;
    double dpix = 96;      // paper: device pixels per inch, for margins in millimetres
    double dpiy = 96;
    OpzioniFoglio foglio{};
};

// The dial's layout as a pass drew it.
struct Risultato {
    double raggio = 0;        // R, device pixels
    double altezzadial = 0;   // E, the dial box height
    QPointF centro;           // (cx, cy) on the device
    double margine[4] = {0, 0, 0, 0};  // top, bottom, right, left, device pixels
    int scartati = 0;         // primitives left out for a coordinate that was not finite
};

// Draws the dial on `uscita` from the settings and `luogo`, the place values
// of the data check that passed them. `oggi` fixes the year cycle; nothing
// reads the clock. The outcome is `annullato` when cancelled at a check
// point, and `occupato` (its message without a title: the caller gives it
// one) when another pass was running and nothing was drawn; the layout is
// beside it.
Con<Risultato> disegnabussola(Uscita& uscita, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                              std::chrono::year_month_day oggi, Avanzamento* avanzamento = nullptr);
// The same with a painter, whose state is restored afterwards; on screen
// lines and texts are antialiased.
Con<Risultato> disegnabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                              std::chrono::year_month_day oggi, Avanzamento* avanzamento = nullptr);

}  // namespace tavo
