#pragma once
// Page values of a paper for files: the sheet size, its orientation and
// resolution, the printable area in device pixels and in millimetres. A file
// has no hardware margins, so the printable area is the whole sheet; the
// dial's own margins are applied by the drawing pass.

#include <QPageSize>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

#include "drawing/passata.h"
#include "settings/controlli.h"
#include "settings/impostazioni.h"

namespace tavo {

struct ValoriPagina {
    QPageSize formato;
    bool orizzontale = false;
    int risoluzione = 300;        // device pixels per inch
    QSize pixel;                  // printable area, device pixels
    double larghezzamm = 0;       // printable area, millimetres, not rounded
    double altezzamm = 0;
};

// Sheets given by their size, in millimetres, are accepted within these.
inline constexpr double cartaminima = 50;
inline constexpr double cartamassima = 2000;

// The size a text "WIDTHxHEIGHT" gives, in millimetres ("300x300",
// "210 x 297.5"); nothing for any other text.
std::optional<QSizeF> misuracarta(const QString& testo);

// A paper by its common name ("A4", "Letter", "B5", "Legal" ...), matched
// case-insensitively against the paper names first, then the short keys;
// nothing for an unknown name or the custom size. A size "WIDTHxHEIGHT" in
// millimetres within cartaminima..cartamassima gives that sheet.
std::optional<QPageSize> cercacarta(const QString& nome);

// A few valid names, for a message about an unknown one.
QStringList esempicarta();

// The page values of a paper in an orientation at a resolution (dots per inch > 0).
ValoriPagina leggipagina(const QPageSize& formato, bool orizzontale, int risoluzione);

// The page values of a printer: its printable area `area` (device pixels,
// smaller than the paper by the margins the printer cannot reach) at
// `risoluzione` dots per inch. Millimetres go through twips as the sheet
// fields have always shown them: pixels x twips per pixel x 10 / 567.
ValoriPagina valoristampante(const QPageSize& formato, bool orizzontale, int risoluzione, QSize area);

// The sheet of these page values: whole millimetres (floor) of the printable
// width and height.
Foglio fogliopagina(const ValoriPagina& valori);

// Fills the display fields dimp(0..2) for the windows: the sheet of
// `fogliopagina`, and the orientation text in the current language.
void impostadimp(Impostazioni& imp, const ValoriPagina& valori);

// The device area of a paper pass on a page of these values.
Pagina paginacarta(const ValoriPagina& valori);

}  // namespace tavo
