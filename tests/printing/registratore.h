/*
 * Records drawing so tests can inspect it: DispositivoRegistratore reports a fixed pixel size and
 * resolution and hands QPainter its one MotoreRegistratore. That engine keeps the latest pen and
 * transform from each state update. It stores every text item with its start point in device
 * pixels and only counts other primitives. After painting, read the public scritte and altri.
 */
#pragma once
// A paint device that records what is drawn on it: every text with its
// baseline point, font and pen colour, and a count of everything else.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QTransform>

class MotoreRegistratore : public QPaintEngine {
public:
    struct Scritta {
        QString testo;
        QPointF base;  // baseline start, device pixels
        QFont carattere;
        QColor colore;
    };

    // Claiming every feature lets QPainter pass primitives to these overrides as they are, instead
    // of reducing them first.
    MotoreRegistratore() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& stato) override
    {
        if (stato.state() & DirtyPen)
            penna_ = stato.pen();
        if (stato.state() & DirtyTransform)
            trasformazione_ = stato.transform();
    }
    void drawTextItem(const QPointF& p, const QTextItem& voce) override
    {
        // The point arrives in the painter's coordinates, so the last transform seen maps it to
        // device pixels.
        scritte.append({voce.text(), trasformazione_.map(p), voce.font(), penna_.color()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++altri; }
    void drawPath(const QPainterPath&) override { ++altri; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++altri; }
    void drawLines(const QLineF*, int) override { ++altri; }
    void drawRects(const QRectF*, int) override { ++altri; }
    void drawEllipse(const QRectF&) override { ++altri; }
    void drawPoints(const QPointF*, int) override { ++altri; }

    QList<Scritta> scritte;
    int altri = 0;

private:
    QPen penna_;
    QTransform trasformazione_;
};

class DispositivoRegistratore : public QPaintDevice {
public:
    DispositivoRegistratore(int larghezza, int altezza, int dpi)
        : larghezza_(larghezza), altezza_(altezza), dpi_(dpi)
    {
    }
    // mutable because this override is const; the device owns a single engine, so every painter
    // opened on it adds to the same recording.
    QPaintEngine* paintEngine() const override { return &motore; }

    mutable MotoreRegistratore motore;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return larghezza_;
        case PdmHeight: return altezza_;
        // Millimetres from pixels in integer steps, truncated: 2480 px at 300 dpi gives 2480 × 254
        // = 629920, / 300 = 2099, / 10 = 209 mm.
        case PdmWidthMM: return larghezza_ * 254 / dpi_ / 10;
        case PdmHeightMM: return altezza_ * 254 / dpi_ / 10;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        // Any metric not handled above reads as 0.
        return 0;
    }

private:
    int larghezza_, altezza_, dpi_;
};
