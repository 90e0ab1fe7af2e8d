#pragma once
// Export of the dial to PDF, SVG, PNG or DXF, at true scale on one page, or
// its table of shadow directions (CSV), with no window: the command line's
// `--export`.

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
    bool barrascala = false;              // the 100 mm scale check (Pagina::barrascala)
    bool aloni = false;                   // halos behind the texts (Pagina::aloni)
};

// Runs the data check (messages and questions through `utente`), then the
// paper pass with its notes block, and writes the file atomically. Returns
// the process exit status: 0 written, 1 the output could not be drawn or
// written (the old file, if any, is untouched), 2 bad options, an image over
// `immaginemassima`, or refused by a check.
int esporta(Impostazioni& imp, const OpzioniEsportazione& opzioni, Interlocutore& utente,
            QTextStream& errori);

}  // namespace tavo
