#pragma once
// Checks run before drawing or printing.

#include "settings/esito.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"
#include "solar/sole.h"

namespace tavo {

// A check asks its questions through the `Interlocutore` as it goes; a stop
// comes back as an outcome `fermato`, with the message to show (none when a
// question was answered No), the tab of the parameter window to show and the
// field to focus. It is the only report of the tab: the window applies it.

// The sheet the margins are checked against: the printable width and height
// in whole millimetres.
struct Foglio {
    double larghezza = 0;
    double altezza = 0;
};

// The sheet the sizes tab shows, dimp(0..1): the one the windows draw for.
Foglio fogliocampi(const Impostazioni& imp);

// Coordinate fields: empty ones become "0", then range checks.
Esito controllacoordinate(Impostazioni& imp);

// Everything before a drawing or a print: the coordinates, the place values,
// then the consistency checks, the margins against `foglio`. Beside the
// outcome, the place values, set as soon as the coordinates pass (even when
// a later check stops): the drawing pass takes them from there.
Con<Luogo> controlladati(Impostazioni& imp, Interlocutore& utente, const Foglio& foglio);

// Place values of the current fields: latitude (degrees, positive north),
// longitude (degrees, positive east) and time zone (hours, positive east).
Luogo calcolavaloriluogo(const Impostazioni& imp);

// Time zone in hours of a `gmt` row text: "+05.30" gives 5.5, "-03.30" -3.5,
// "+05.45" 5.75.
double fusodariga(const QString& riga);
// The offset in hours as the GMT rows write it: 5.75 gives "+05.45", -3.5
// "-03.30" (rounded to the minute).
QString testofuso(double ore);

}  // namespace tavo
