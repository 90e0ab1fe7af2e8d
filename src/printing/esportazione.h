#pragma once
// Export of the dial to PDF, SVG or PNG, at true scale on one page, with no
// window: the command line's `--export`.

#include <QString>
#include <QTextStream>
#include <chrono>

#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

namespace tavo {

// Resolutions an export accepts, dots per inch: below the lower bound nothing
// is legible, above the upper one page sizes in pixels leave integer range.
inline constexpr int risoluzioneminima = 10;
inline constexpr int risoluzionemassima = 10000;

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
