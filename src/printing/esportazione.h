#pragma once
// Export of the dial to PDF, SVG, PNG or DXF, at true scale on one page, or
// its table of shadow directions (CSV), with no window: the command line's
// `--export`.

#include <QString>
#include <chrono>

#include "drawing/passata.h"
#include "printing/carta.h"
#include "settings/impostazioni.h"
#include "settings/interlocutore.h"

class QDate;
class QIODevice;
class QPageLayout;
class QPaintDevice;

namespace tavo {

// Resolutions an export accepts, dots per inch: below the lower bound nothing
// is legible, above the upper one page sizes in pixels leave integer range.
inline constexpr int risoluzioneminima = 10;
inline constexpr int risoluzionemassima = 10000;
// Largest raster image an export draws, in bytes (32 bits a pixel): beyond
// it a PNG is refused before anything is allocated. A4 fits up to 1,600 dpi.
inline constexpr qint64 immaginemassima = qint64(1) << 30;

// Drawing exchange files and tables are drawn at this resolution, whatever
// the export asks: a hundred device pixels a millimetre, so that margins
// rounded to whole pixels stay within 0.01 mm.
inline constexpr int risoluzionevettori = 2540;

struct OpzioniEsportazione {
    QString percorso;                     // .pdf, .svg, .png, .dxf or .csv
    QString carta = QStringLiteral("A4");
    bool orizzontale = false;
    int risoluzione = 300;                // dots per inch (PNG, and the PDF's device resolution)
    std::chrono::year_month_day data{};   // date of the year cycle and of the notes
    Avanzamento* avanzamento = nullptr;   // progress of the pass, if anyone follows it
    OpzioniFoglio foglio{};               // the scale check, halos behind the texts
};

// What one paper pass draws, and how. The references must outlive the pass.
struct PassataCarta {
    const Impostazioni& imp;
    const Luogo& luogo;                 // the place values of the data check that passed
    const ValoriPagina& valori;         // the page
    std::chrono::year_month_day data;   // the year cycle and the date in the notes
    Interlocutore& utente;
    Avanzamento* avanzamento = nullptr; // progress and check points, if anyone follows them
    bool smussato = false;              // antialiased lines and texts (raster images)
    OpzioniFoglio foglio{};
};

// Runs the paper pass on a device, a page of `passata.valori`: the dial, with
// its progress and check points, then the notes. Printing and every painted
// export share it; the vector files run the same pass on an output of their
// own. Anything but `fatto` is a page to discard: `errore` when the painter
// could not open or close the device (no message: the caller knows what the
// page was for), `annullato` when cancelled at a check point, `occupato`
// when another pass was running. Beside it the dial's layout, with the
// primitives left out for a coordinate that was not finite, which spoil a
// page as well.
Con<Risultato> stampasudispositivo(QPaintDevice& dispositivo, const PassataCarta& passata);

// A calendar date of Qt's as the passes take it.
std::chrono::year_month_day datadi(const QDate& data);

// Today's date where the user is (the local date, as the windows and the
// notes show it), for the year cycle when no date is given.
std::chrono::year_month_day dataoggi();

// The paper pass as a one-page PDF written into `uscita`: the page of
// `pagina` (paper, orientation, margins) at `risoluzione` dots per inch, the
// pass drawn on its printable area. With the page and resolution a printer
// reports, the device is the one that printer would paint on, so the dial
// keeps its true scale when the file is printed there.
Con<Risultato> stampapdf(QIODevice& uscita, const QPageLayout& pagina, int risoluzione, const QString& titolo,
                         const PassataCarta& passata);

// Runs the data check (its questions through `utente`, and its stop shown
// there at once), then the paper pass with its notes block, and writes the
// file atomically. The outcome: `fatto` written; `rifiutato` bad options or
// an image over `immaginemassima`; `fermato` refused by a check (the user has
// been told why, its message only names the file); `errore`, `annullato` or
// `occupato` the output could not be drawn or written (the old file, if any,
// is untouched). The export's own messages carry no title, the file's carry
// Save.
Esito esporta(Impostazioni& imp, const OpzioniEsportazione& opzioni, Interlocutore& utente);

}  // namespace tavo
