#include "printing/esportazione.h"

namespace tavo {

// Placeholder so that the command line links while the paper pass is built;
// replaced by the real export in the next commits.
int esporta(Impostazioni& /*imp*/, const OpzioniEsportazione& opzioni, Interlocutore& /*utente*/,
            QTextStream& errori)
{
    errori << opzioni.percorso << ": export not available yet" << Qt::endl;
    return 1;
}

}  // namespace tavo
