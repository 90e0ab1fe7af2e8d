#include "printing/stampabussola.h"

#include "printing/barrascala.h"
#include "resources/testi.h"

namespace tavo {

Con<Risultato> stampabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                             std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento)
{
    Pagina carta = pagina;
    carta.superficie = Superficie::carta;
    const auto disegnata = disegnabussola(pittore, imp, luogo, carta, data, avanzamento);
    if (!disegnata.esito)
        return disegnata;
    const Risultato& bussola = disegnata.valore;
    if (avanzamento)
        avanzamento->strato(Strato::note, 0);
    const QRectF note = stampalegenda(pittore, imp, componilegenda(imp, data), carta, bussola, utente);
    if (carta.foglio.barrascala) {
        if (avanzamento)
            avanzamento->strato(Strato::barrascala, 0);
        if (!disegnabarrascala(pittore, imp, carta, bussola, note, luogo.latitudine >= 0))
            presenta(utente, {.titolo = 245, .messaggio = testi::barrasenzaposto, .icona = Icona::esclamazione});
    }
    return disegnata;
}

}  // namespace tavo
