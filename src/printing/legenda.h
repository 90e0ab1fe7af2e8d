#pragma once
// The notes block of the paper pass: the place data printed beside the dial
// or under its centre.

#include <QRectF>
#include <QString>
#include <array>
#include <chrono>

#include "drawing/passata.h"
#include "drawing/uscita.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// The note lines: 0 compass type, 1 place, 2 latitude, 3 longitude, 4 time
// zone, 5 the days of the cycle on another offset (summer time), 6 date. A
// slot stays empty when its `leg` box is unchecked; slot 5 goes with the
// time zone's box, and is empty without a zone or without such days.
struct Legenda {
    std::array<QString, 7> righe;
    int numero = 0;  // lines filled, 0..7
};

// The note lines from the settings, in the current language; `data` is the
// date written on the date line, and the date the dial's cycle follows.
Legenda componilegenda(const Impostazioni& imp, std::chrono::year_month_day data);

// Prints the notes block on a page where the dial `bussola` has been drawn
// (left, right or centre by `posizleg`). A centre block that would leave the
// dial box is refused through two questions to `utente`: delete the notes,
// or print them on the left or on the right instead. Sets the output's text
// font and colour (a painter's font and pen) only when there is at least one
// line. Returns the area the block took on the page (device pixels), empty
// when nothing was printed.
QRectF stampalegenda(Uscita& uscita, const Impostazioni& imp, const Legenda& legenda,
                     const Pagina& pagina, const Risultato& bussola, Interlocutore& utente);

}  // namespace tavo
