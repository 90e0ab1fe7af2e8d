#pragma once
// The output that paints: every element becomes QPainter calls on the
// painter's device, in device coordinates (window, printer, PDF, SVG, PNG).

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include "drawing/uscita.h"

namespace tavo {

// Width of a text's halo on each side of the glyphs, as a fraction of the
// text height.
inline constexpr double spessorealone = 0.08;

// The pen that strokes a run, a segment or an arc: its ends, joins and
// pattern.
QPen qpenna(const Penna& penna);

// The white halo of a text written from `base` (see Uscita::alone), as a
// path to fill: the glyphs' outline at the device's resolution, widened.
QPainterPath contornoalone(QPointF base, const QString& testo, const QFont& font, const QPaintDevice* dispositivo);

// A device given by its size and resolution alone: fonts are measured on it
// as on a page of that resolution. Nothing paints on it unless a subclass
// brings a paint engine.
class DispositivoMisura : public QPaintDevice {
public:
    explicit DispositivoMisura(int dpi, QSize pixel = {}) : dpi_(dpi), pixel_(pixel) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    int dpi_;
    QSize pixel_;
};

// On a PDF (a file, or the page a printer is sent) every run is simplified
// and every line goes on a grid of whole units a few micrometres wide (see
// `semplificazione`), under a transform that scales the grid down: the
// writer spends nine significant digits on any other coordinate, and most of
// a page's time compressing them. Texts and fills keep the device's own
// coordinates.
class Pittura : public Uscita {
public:
    explicit Pittura(QPainter& pittore);
    ~Pittura() override;
    Pittura(const Pittura&) = delete;
    Pittura& operator=(const Pittura&) = delete;

    // Only what reaches the device's rows `da` to `a` is drawn, the rest left
    // out before it costs the painter anything: a page painted band by band
    // (see PaginaRegistrata). A run keeps the pieces that come near the band,
    // an arc its cubic pieces, each whole; within the band they come out as
    // on the whole page.
    void impostafascia(double da, double a);

    void strato(Strato, int) override {}
    void riempi(const QRectF& area, const QColor& colore) override;
    void segmento(QPointF da, QPointF a, const Penna& penna) override;
    void tratto(const QPolygonF& punti, const Penna& penna) override;
    void arco(QPointF centro, const Arco& arco, const Penna& penna) override;
    void stiletesti(const QFont& font, const QColor& colore) override;
    // The glyphs' outline at the device's resolution, widened and filled white.
    void alone(QPointF base, const QString& testo, const QFont& font) override;
    void scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore) override;
    QFontMetricsF metrica(const QFont& font) const override;

private:
    // The painter's transform for the lines that follow: scaled down to the
    // grid, or back as it was for texts and fills.
    void ingriglia();
    void fuorigriglia();
    // A device point in whole grid units.
    QPointF sullagriglia(QPointF p) const;
    // Whether ink between rows `alto` and `basso`, spread `margine` further
    // either way, reaches the band (always, without one).
    bool infascia(double alto, double basso, double margine) const;
    void disegnatratto(const QPolygonF& punti, const Penna& penna);

    QPainter& pittore_;
    int unita_ = 0;           // grid units per device pixel; 0: no grid
    double tolleranza_ = 0;   // of the simplified runs, device pixels
    bool ingriglia_ = false;
    QTransform originale_;    // the painter's transform outside the grid
    bool fascia_ = false;
    double dafascia_ = 0, afascia_ = 0;
};

}  // namespace tavo
