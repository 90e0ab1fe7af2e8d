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

// Sends `pdf` as one job and follows it for at most `attesa`. `annullato` is
// asked between the steps of the transfer and while the job is followed: when
// it says yes the job is withdrawn from the queue (unless it had already
// completed, which is then told as printed). The outcome is `fatto` once the
// scheduler completed the job, `annullato` when it was withdrawn; otherwise
// an `errore` under the title Print whose message names the queue and tells
// how the job stands, with the scheduler's own words (its error, the queue's
// or the job's state message): not sent (no job is left), the queue stopped
// or the job held (it waits in the queue), aborted by the system, or still
// pending when the wait ended.
Esito inviaacoda(const QByteArray& pdf, const RichiestaCoda& richiesta, std::chrono::milliseconds attesa,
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

// Composes the page (the paper pass with its progress and check points
// through `avanzamento`), then sends it to the queue or writes the file. A
// cancel at any check point, or before the page leaves, sends and writes
// nothing (`annullato`). Anything else that keeps the dial from being printed
// or written comes back with its message under the title Print: another pass
// running, a page that could not be composed or gave coordinates that are not
// finite, a file not written, and how the queue took the job (see
// inviaacoda).
Esito eseguistampa(const LavoroStampa& lavoro, const Impostazioni& imp, const Luogo& luogo,
                   const ValoriPagina& valori, std::chrono::year_month_day data, Interlocutore& utente,
                   Avanzamento* avanzamento, OpzioniFoglio foglio = {});

}  // namespace tavo
