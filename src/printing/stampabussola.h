#pragma once
// The paper pass: the dial drawn for paper, then the notes block with the
// place data beside or under it, and the scale check when the sheet asks.

#include <chrono>

#include "drawing/passata.h"
#include "drawing/uscita.h"
#include "printing/legenda.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

class QPainter;

namespace tavo {

// The whole paper pass on one page of `uscita`: the dial at the place `luogo`
// (with progress and cancel through `avanzamento`), then the notes dated
// `data`. Unless the outcome is done, nothing was drawn after the cancel
// point and the caller discards the page.
Con<Risultato> stampabussola(Uscita& uscita, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                             std::chrono::year_month_day data, Interlocutore& utente,
                             Avanzamento* avanzamento = nullptr);
// The same with a painter, whose state is kept around the dial's pass.
Con<Risultato> stampabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                             std::chrono::year_month_day data, Interlocutore& utente,
                             Avanzamento* avanzamento = nullptr);

}  // namespace tavo
