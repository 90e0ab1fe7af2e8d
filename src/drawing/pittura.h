#pragma once
// The output that paints: every element becomes QPainter calls on the
// painter's device, in device coordinates (window, printer, PDF, SVG, PNG).

#include <QPaintDevice>
#include <QPainter>
#include <QSize>

#include "drawing/uscita.h"

namespace tavo {

// Width of a text's halo on each side of the glyphs, as a fraction of the
// text height.
inline constexpr double spessorealone = 0.08;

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

class Pittura : public Uscita {
public:
    explicit Pittura(QPainter& pittore) : pittore_(pittore) {}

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
    QPainter& pittore_;
};

}  // namespace tavo
