#include "printing/stampabussola.h"

namespace tavo {

Risultato stampabussola(QPainter& pittore, const Impostazioni& imp, const Pagina& pagina,
                        std::chrono::year_month_day data, Interlocutore& utente, Avanzamento* avanzamento)
{
    Pagina carta = pagina;
    carta.superficie = Superficie::carta;
    const Risultato bussola = disegnabussola(pittore, imp, carta, data, avanzamento);
    if (bussola.completato)
        stampalegenda(pittore, imp, componilegenda(imp, data), carta, bussola, utente);
    return bussola;
}

}  // namespace tavo
