#pragma once
// Checks run before drawing or printing.

#include "settings/impostazioni.h"
#include "settings/interlocutore.h"
#include "solar/sole.h"

namespace tavo {

// Outcome of a check: passed or not; on a stop, the tab of the parameter
// window to show and the field to focus (-1 for none). It is the only report
// of the tab: the window applies it.
struct [[nodiscard]] Esito {
    bool superato = false;
    int tab = -1;
    int fuoco = -1;  // field id (Impostazioni::id), -1 when none
    // The place values the data check derived, once the coordinates passed
    // (even when a later check stopped); the drawing pass takes them from here.
    Luogo luogo{};
    explicit operator bool() const { return superato; }
};

// The sheet the margins are checked against: the printable width and height
// in whole millimetres.
struct Foglio {
    double larghezza = 0;
    double altezza = 0;
};

// The sheet the sizes tab shows, dimp(0..1): the one the windows draw for.
Foglio fogliocampi(const Impostazioni& imp);

// Coordinate fields: empty ones become "0", then range checks.
[[nodiscard]] Esito controllacoordinate(Impostazioni& imp, Interlocutore& utente);

// Everything before a drawing or a print: the coordinates, the place values
// (returned in the outcome as soon as the coordinates pass), then the
// consistency checks, the margins against `foglio`.
[[nodiscard]] Esito controlladati(Impostazioni& imp, Interlocutore& utente, const Foglio& foglio);

// Place values of the current fields: latitude (degrees, positive north),
// longitude (degrees, positive east) and time zone (hours, positive east).
Luogo calcolavaloriluogo(const Impostazioni& imp);

// Time zone in hours of a `gmt` row text: "+05.30" gives 5.5, "-03.30" -3.5,
// "+05.45" 5.75.
double fusodariga(const QString& riga);

}  // namespace tavo
