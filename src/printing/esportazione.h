#pragma once
// Export of the dial to PDF, SVG or PNG, at true scale on one page, with no
// window: the command line's `--export`.

#include <QString>
#include <QTextStream>
#include <chrono>

#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

struct OpzioniEsportazione {
    QString percorso;                     // .pdf, .svg or .png
    QString carta = QStringLiteral("A4");
    bool orizzontale = false;
    int risoluzione = 300;                // dots per inch (PNG, and the PDF's device resolution)
    std::chrono::year_month_day data{};   // date of the year cycle and of the notes
};

// Runs the data check (messages and questions through `utente`), then the
// paper pass with its notes block. Returns the process exit status:
// 0 written, 1 the output could not be written, 2 bad options or refused by a check.
int esporta(Impostazioni& imp, const OpzioniEsportazione& opzioni, Interlocutore& utente,
            QTextStream& errori);

}  // namespace tavo
