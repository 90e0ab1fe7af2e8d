#include "printing/stampabussola.h"

#include "printing/barrascala.h"
#include "resources/testi.h"

namespace tavo {

Risultato stampabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                        std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento)
{
    Pagina carta = pagina;
    carta.superficie = Superficie::carta;
    const Risultato bussola = disegnabussola(pittore, imp, luogo, carta, data, avanzamento);
    if (!bussola.completato)
        return bussola;
    if (avanzamento)
        avanzamento->strato(Strato::note, 0);
    const QRectF note = stampalegenda(pittore, imp, componilegenda(imp, data), carta, bussola, utente);
    if (carta.foglio.barrascala) {
        if (avanzamento)
            avanzamento->strato(Strato::barrascala, 0);
        if (!disegnabarrascala(pittore, imp, carta, bussola, note, luogo.latitudine >= 0))
            utente.avvisa(testo(245), testo(testi::barrasenzaposto), Icona::esclamazione);
    }
    return bussola;
}

}  // namespace tavo
