#pragma once
// The system printer the program prints to: choosing it, reading its page
// values into the sheet fields, and printing the dial on it.

#include <QString>
#include <chrono>
#include <memory>

#include "printing/carta.h"
#include "printing/esportazione.h"

class QPrinter;

namespace tavo {

class Avanzamento;
class Impostazioni;
class Interlocutore;

// The system's default printer at its own resolution; with no printer
// installed, PDF output on the locale's default paper (with no margins, a
// file having none), so that the sheet values always exist and printing
// always has somewhere to go.
std::unique_ptr<QPrinter> creastampante();

// Whether the printer writes a PDF file instead of going to a print queue.
bool stampasufile(const QPrinter& stampante);
// What the user knows the printer as: the queue's name or the file's path.
QString nomestampante(const QPrinter& stampante);

// `leggistampante`: the printer's resolution, printable area in device
// pixels (smaller than the paper) and orientation, shown in dimp(0..2).
ValoriPagina leggistampante(const QPrinter& stampante, Impostazioni& imp);

enum class EsitoStampa {
    stampata,
    annullata,     // cancelled at a check point: no job was opened
    rifiutata,     // another pass was running
    nonavviata,    // the printer could not begin the job
    guasta,        // the job reported an error: aborted
    nonfinita,     // the drawing gave coordinates that are not finite
};

// Prints the dial on one page of `stampante`, a page of `valori`. The page is
// composed first and goes to the printer only when whole: a cancel leaves no
// job behind, and a job that fails while drawing is aborted.
EsitoStampa stampasustampante(QPrinter& stampante, const Impostazioni& imp, const ValoriPagina& valori,
                              std::chrono::year_month_day data, Interlocutore& utente,
                              Avanzamento* avanzamento = nullptr, OpzioniFoglio foglio = {});

}  // namespace tavo
