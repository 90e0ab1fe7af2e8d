/*
 * Runs the paper pass. It marks a copy of the page as paper and draws the dial through either an
 * Uscita or a QPainter. Only when the dial's outcome is done does it add the notes block and then,
 * if the sheet asks for it, the scale bar. The notes' rectangle is passed to the scale bar, and a
 * bar that reports failure leads to a warning to the user. The painter overload wraps the painter
 * in a Pittura so that both overloads share the same completion step.
 */
#include "printing/stampabussola.h"

#include "drawing/pittura.h"
#include "printing/barrascala.h"
#include "resources/testi.h"

namespace tavo {

namespace {

// What follows the dial `bussola` on the page: the notes, then the scale check.
void completapagina(Uscita& uscita, const Impostazioni& imp, const Luogo& luogo, const Pagina& carta,
                    std::chrono::year_month_day data, Interlocutore& utente, const Risultato& bussola)
{
    // Each part goes on its own layer, set before it is drawn.
    uscita.strato(Strato::note, 0);
    const QRectF note = stampalegenda(uscita, imp, componilegenda(imp, data), carta, bussola, utente);
    if (carta.foglio.barrascala) {
        uscita.strato(Strato::barrascala, 0);
        if (!disegnabarrascala(uscita, imp, carta, bussola, note, luogo.latitudine >= 0))
            presenta(utente, {.titolo = 245, .messaggio = testi::barrasenzaposto, .icona = Icona::esclamazione});
    }
}

Pagina dicarta(const Pagina& pagina)
{
    Pagina carta = pagina;
    carta.superficie = Superficie::carta;
    return carta;
}

}  // namespace

Con<Risultato> stampabussola(Uscita& uscita, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                             std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento)
{
    const Pagina carta = dicarta(pagina);
    const auto disegnata = disegnabussola(uscita, imp, luogo, carta, data, avanzamento);
    // A dial that did not finish gets no notes or bar; its outcome is returned unchanged.
    if (disegnata.esito)
        completapagina(uscita, imp, luogo, carta, data, utente, disegnata.valore);
    return disegnata;
}

Con<Risultato> stampabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                             std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento)
{
    const Pagina carta = dicarta(pagina);
    const auto disegnata = disegnabussola(pittore, imp, luogo, carta, data, avanzamento);
    if (disegnata.esito) {
        Pittura pittura(pittore);
        completapagina(pittura, imp, luogo, carta, data, utente, disegnata.valore);
    }
    return disegnata;
}

}  // namespace tavo
