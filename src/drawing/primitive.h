#pragma once
// The drawing primitives of every surface (screen, printer, files): a segment
// with a line style index, a label placed beyond the end of a segment, the
// font from a font string and the text of an hour number. All coordinates are
// dial coordinates (x right, y up from the dial centre), in device pixels;
// what they draw goes to an output (see uscita.h) in device coordinates.

#include <QColor>
#include <initializer_list>
#include <vector>
#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include "drawing/etichette.h"
#include "drawing/geometria.h"
#include "drawing/uscita.h"

namespace tavo {

// A colour value (24-bit RGB, red in the low byte) as a QColor, and back;
// the settings and the files keep colours in that form.
QColor qcolore(int colore);
int valorecolore(const QColor& colore);

// A font string "Name, size[, B][, I]" taken apart. A string without a comma
// after the name is a font name alone; a size that is not a positive number
// is read as 10 points, and a size is kept within 1 to 500 points.
inline constexpr double carattereminimo = 1;    // points
inline constexpr double caratteremassimo = 500;
struct Carattere {
    QString nome;
    double dimensione = 10;
    bool grassetto = false;
    bool corsivo = false;

    QFont font() const;
    bool operator==(const Carattere&) const = default;
};
Carattere leggicarattere(const QString& stringa);

// Roman numeral of n from the fixed tables (1..24; 0 and others give ""),
// four written IIII or IV.
QString romano(int n, bool quattroIIII);

// How hour lines are numbered: `cuon(0)` 0..6, `cuon(1)` 0..1 and the two
// number colours.
struct NumeriOre {
    int principale = 0;
    int secondario = 0;
    int coloreprincipale = 0;
    int coloresecondario = 0;
};

// The number of the hour line at minute t, and the text colour it sets (-1
// when it leaves the colour in force).
struct TestoOra {
    QString testo;
    int colore = -1;
};
TestoOra calcolatestoora(int minuti, bool secondaria, const NumeriOre& numeri);

// The label rule: centre of a box w x h (already enlarged) placed beyond the
// end of the segment (x1, y1)->(x2, y2), its near edge on the end point and
// its centre on the segment's extension. A segment of zero length gives the
// end point itself.
QPointF centroetichetta(QSizeF scatola, QPointF da, QPointF a);

// The outline of a run of segments stroked `mezza` wide on each side, with
// round ends and mitred joins (bevelled past 120 degrees), as one polygon to
// fill by the winding rule; empty for a run of no length.
QPolygonF contornotratto(const QPolygonF& linea, double mezza);

// The run with only the points it needs to stay within `tolleranza` of
// every point left out: each point dropped lies within that distance of the
// segment that now joins the kept points on either side of it (the
// Douglas-Peucker rule). The ends are always kept; a run of one or two points
// comes back whole.
QPolygonF semplificatratto(const QPolygonF& linea, double tolleranza);

// Lines of a vector page (PDF, SVG) come out within this distance of the
// computed ones, millimetres: a run is simplified within `semplificazione`,
// and every point then goes on a grid whose step is at most `passogriglia`,
// so that rounding moves it by at most 0.71 of that step.
inline constexpr double semplificazione = 0.0075;  // mm
inline constexpr double passogriglia = 0.0025;     // mm

// Grid units per device pixel at `dpi` dots per inch for a step of at most
// `passogriglia`: a whole number, so that whole pixels stay whole units, and
// one of 2^a 5^b, so that a unit is a device pixel over a power of ten times
// a whole number and its size is written exactly in decimals (a scale of
// 0.025, not 0.0294117647...).
int unitagriglia(double dpi);

// The least height of a text's capitals on paper, millimetres: below it a
// text is not legible, and a smaller font is printed at this height.
inline constexpr double altezzaminimatesto = 1.5;

// The font, enlarged where its capitals on `uscita` would be lower than
// `minima` device pixels (0: no minimum), so that they reach it.
QFont fontleggibile(const Uscita& uscita, QFont font, double minima);

// Writes a text from its baseline's left end (device coordinates), over its
// halo when `alone`.
void scrivibase(Uscita& uscita, QPointF base, const QString& testo, const QFont& font, const QColor& colore,
                bool alone);

// Pen, font and text colour in force during one pass, over one output.
// The output takes device coordinates; the dial centre maps dial
// coordinates onto it.
class Pennino {
public:
    explicit Pennino(Uscita& uscita, QPointF centro = {});

    void impostacentro(QPointF centro) { centro_ = centro; }
    QPointF centro() const { return centro_; }
    QPointF dispositivo(QPointF dial) const { return {centro_.x() + dial.x(), centro_.y() - dial.y()}; }

    // Style 0..3: solid, dashed, dotted, dash-dot with the width in force;
    // 4..11: solid, width index - 3.
    void tracciasegmento(QPointF da, QPointF a, int stile, int colore);
    // A run of segments end to end, in the same styles: one stroke when
    // solid, each segment on its own when patterned (so that every segment
    // starts its pattern afresh, as when drawn alone) or when a coordinate is
    // not finite (so that only the segments it touches are refused).
    void tracciatratto(const QPolygonF& punti, int stile, int colore);
    // A solid pen of width `larghezza` for the arcs that follow.
    void impostapenna(double larghezza);
    // Device pixels per unit of line width: 1 on screen, where a pixel is
    // close to a point; on paper and in files a width n is n points, so the
    // device's dots per inch / 72.
    void impostapixelperpunto(double pixel) { pixelperpunto_ = pixel; }
    // An arc of the dial frame with the pattern and width in force.
    void tracciaarco(const Arco& arco, int colore);

    // The font of the texts that follow; on paper no lower than the least
    // height of capitals set below.
    void impostacarattere(const Carattere& carattere, int colore);
    // The least height of capitals in device pixels (paper), 0 for none.
    void impostacapminima(double pixel) { capminima_ = pixel; }
    // Texts with a white halo (see Uscita::alone): they are held back until
    // scrivisospesi, so that no line drawn later crosses them.
    void impostaaloni(bool aloni) { aloni_ = aloni; }
    // Labels kept apart (see collocaetichette): they are held back until
    // scrivisospesi, which places them all at once.
    void impostaseparazione(bool separa) { separa_ = separa; }
    // A line no label may cover, from `da` to `a` in the dial frame, with the
    // width of the pen in force (the North line).
    void ostacolo(QPointF da, QPointF a);
    // Draws the texts held back: placed apart when asked, then every halo
    // first and every text after, so that no halo covers a neighbouring
    // label either.
    void scrivisospesi();
    const QFont& font() const { return font_; }

    // Measured size of a text in the current font.
    QSizeF misura(const QString& testo) const;
    // The label rule, with the box enlarged by the text margins. A label
    // slides along the segment's line when kept apart, unless `fissa` (a
    // cardinal letter, which the others keep clear of).
    void scrivitesto(const QString& testo, QPointF da, QPointF a, bool fissa = false);
    // Text centred on a dial point (measured size, no margins); kept apart,
    // it slides along the line from the needle through the point.
    void scrivicentrato(const QString& testo, QPointF punto);

    // The hour number of minute t; sets the text colour as the number asks.
    QString testoora(int minuti, bool secondaria, const NumeriOre& numeri);

    // Primitives refused because a coordinate was not finite: such a value
    // never reaches the device.
    int scartati() const { return scartati_; }

    // Text margins, fractions of the measured width and height.
    static constexpr double marginex = 0.10;
    static constexpr double marginey = 0.10;

private:
    // Writes a text from the top left of its box; `etichetta` is the box
    // in the dial frame, for keeping labels apart.
    void scrivi(const QString& testo, QPointF altosinistra, const Etichetta& etichetta);
    void impostastile(int stile);
    Penna penna(int colore) const;
    bool ammesso(std::initializer_list<double> valori);

    Uscita& uscita_;
    QPointF centro_;
    double larghezza_ = 1;  // pen width in force, in width units
    double pixelperpunto_ = 1;
    int motivo_ = 0;        // pattern in force: style index 0..3
    QFont font_;
    QColor coloretesto_{Qt::black};
    double capminima_ = 0;
    bool aloni_ = false;
    bool separa_ = false;
    struct Sospeso {
        QPointF base;
        QString testo;
        QFont font;
        QColor colore;
        Etichetta etichetta;
    };
    std::vector<Sospeso> sospesi_;
    std::vector<Scatola> ostacoli_;
    int scartati_ = 0;
    QPolygonF dispositivo_;  // a run in device coordinates, kept for its storage
};

}  // namespace tavo
