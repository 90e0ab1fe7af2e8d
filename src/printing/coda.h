#pragma once
// Printing the dial: the page composed as a PDF in memory, then either handed
// to a print queue of the CUPS scheduler and followed until the scheduler
// says how the job ended, or written atomically to a PDF file. Nothing here
// touches a window or a QPrinter, so a print may run on a thread of its own;
// the window reads the printer's choices into a LavoroStampa beforehand.

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <chrono>
#include <functional>
#include <utility>

#include "printing/esportazione.h"

namespace tavo {

class Avanzamento;

// Longest wait for a job the scheduler took to end: past it the job is told
// as sent and not yet printed, never as printed.
inline constexpr std::chrono::milliseconds attesacoda{30000};

// A job for a queue of the scheduler that CUPS_SERVER (or the client's own
// configuration) names.
struct RichiestaCoda {
    QString coda;    // the queue; an instance after "/" is left out
    QString titolo;  // the job's name in the queue
    QList<std::pair<QByteArray, QByteArray>> opzioni;  // job options (media, copies, sides ...)
};

// How a job handed to the scheduler ended. `motivo` carries the scheduler's
// own words (its error, the queue's or the job's state message).
struct EsitoCoda {
    enum Stato {
        stampato,    // the scheduler completed the job
        noninviato,  // the scheduler refused it or could not be reached: no job is left
        codaferma,   // the queue is stopped: the job waits in it
        fermo,       // the job is held or stopped in the queue
        fallito,     // the job was aborted or cancelled by the system
        inattesa,    // still pending or printing when the wait ended
        annullato,   // cancelled by the user: the job was withdrawn
    };
    Stato stato = noninviato;
    int lavoro = 0;  // the job's number, once the scheduler gave one
    QString motivo;
};

// Sends `pdf` as one job and follows it for at most `attesa`. `annullato` is
// asked between the steps of the transfer and while the job is followed: when
// it says yes the job is withdrawn from the queue (unless it had already
// completed, which is then told as printed).
EsitoCoda inviaacoda(const QByteArray& pdf, const RichiestaCoda& richiesta, std::chrono::milliseconds attesa,
                     const std::function<bool()>& annullato);

// One print: the page and resolution of the printer, and where the page goes.
struct LavoroStampa {
    QPageLayout pagina;     // paper, orientation, margins (the printable area)
    int risoluzione = 300;  // dots per inch of the printer
    QString titolo;         // the document's name
    QString file;           // a PDF file to write, or empty for the queue
    RichiestaCoda coda;
    std::chrono::milliseconds attesa = attesacoda;
};

struct EsitoStampa {
    enum Stato {
        stampata,     // the queue completed the job, or the file is written
        annullata,    // cancelled: no job was left in the queue, no file written
        rifiutata,    // another pass was running
        nonavviata,   // the page could not be composed
        nonfinita,    // the drawing gave coordinates that are not finite
        nonscritta,   // the file could not be written (the old one is untouched)
        noninviata,   // the queue refused the job or could not be reached
        codaferma,    // the queue is stopped; the job waits in it
        fermo,        // the job is held or stopped in the queue
        fallita,      // the job was aborted or cancelled by the system
        inattesa,     // sent, not yet printed when the wait ended
    };
    Stato stato = annullata;
    int lavoro = 0;
    QString motivo;  // the system's or the scheduler's reason
};

// Composes the page (the paper pass with its progress and check points
// through `avanzamento`), then sends it to the queue or writes the file. A
// cancel at any check point, or before the page leaves, sends and writes
// nothing.
EsitoStampa eseguistampa(const LavoroStampa& lavoro, const Impostazioni& imp, const Luogo& luogo,
                         const ValoriPagina& valori, std::chrono::year_month_day data, Interlocutore& utente,
                         Avanzamento* avanzamento, OpzioniFoglio foglio = {});

}  // namespace tavo
