#pragma once
// A page kept as a pass drew it, to be painted afterwards in bands on every
// core: the raster images (the drawing window's picture, the PNG export)
// are drawn this way, since Qt rasterises a page on the one thread that
// paints it.

#include <QImage>
#include <QString>
#include <chrono>
#include <vector>

#include "drawing/passata.h"
#include "drawing/uscita.h"

class QPaintDevice;

namespace tavo {

class Pittura;

// The output that records. It keeps plain values only (points, arcs, texts
// with what makes their fonts, colours), none of Qt's objects that fill
// caches behind a const interface, so that several threads may paint it at
// once, each building its own paths and fonts. Texts are measured on the
// device the page will be painted on.
class PaginaRegistrata : public Uscita {
public:
    explicit PaginaRegistrata(const QPaintDevice& dispositivo) : dispositivo_(dispositivo) {}

    void strato(Strato, int) override {}
    void riempi(const QRectF& area, const QColor& colore) override;
    void segmento(QPointF da, QPointF a, const Penna& penna) override;
    void tratto(const QPolygonF& punti, const Penna& penna) override;
    void arco(QPointF centro, const Arco& arco, const Penna& penna) override;
    // Sets nothing that the texts which follow do not carry themselves.
    void stiletesti(const QFont&, const QColor&) override {}
    void alone(QPointF base, const QString& testo, const QFont& font) override;
    void scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore) override;
    QFontMetricsF metrica(const QFont& font) const override;

    // Paints everything recorded on `pittura`, in the order it was drawn.
    void dipingi(Pittura& pittura) const;

private:
    struct Testo {
        QString testo;
        QString famiglia;
        double punti = 0;  // size in points, or
        int pixel = -1;    // in pixels
        int peso = 400;
        bool corsivo = false;
        QColor colore;
    };
    enum class Tipo : unsigned char { riempi, segmento, tratto, arco, alone, scritta };
    struct Elemento {
        Tipo tipo = Tipo::riempi;
        Penna penna{};
        QRectF area{};
        QPointF a{}, b{};  // ends of a segment, centre of an arc, base of a text
        Arco arco{};
        std::size_t primo = 0, quanti = 0;  // points of a run; the text
    };
    void testo(Tipo tipo, QPointF base, const QString& testo, const QFont& font, const QColor& colore);

    const QPaintDevice& dispositivo_;
    std::vector<Elemento> elementi_;
    std::vector<QPointF> punti_;
    std::vector<Testo> testi_;
};

// Paints the rows from `da` of a recorded page on `banda`, an image that
// holds those rows from its top (its size, resolution and pixel ratio those
// of the page's rows); antialiased when `smussato`.
void dipingibanda(const PaginaRegistrata& pagina, QImage& banda, int da, bool smussato);

// Rows painted beyond either side of a band, then let go. Qt smooths a line
// cut at the edge of the image it paints on as if it ended there, and a
// thin line's smoothing shifts by a level or two where it is cut: cut this
// far from the band, the band's own rows come out as on the whole page, to
// a level or two of a thin line's smoothing here and there.
inline constexpr int marginebanda = 16;

// The screen pass into a picture (the drawing window's): the dial drawn on a
// recorded page, at the pass's pace and with its check points, then painted
// on the picture in bands on every core, with a check point after each band;
// on one core, painted by the pass itself. Lines and texts antialiased. The
// outcome as disegnabussola's: anything but done leaves a picture to
// discard.
Con<Risultato> disegnaimmagine(QImage& immagine, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                               std::chrono::year_month_day oggi, Avanzamento* avanzamento = nullptr);

}  // namespace tavo
