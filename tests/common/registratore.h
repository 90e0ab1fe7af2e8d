#pragma once
// A paint device that records what is drawn on it (lines, paths, texts,
// filled rectangles) with the pen or brush in force, in device coordinates,
// and counts every other drawing operation.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTextItem>
#include <QTransform>
#include <vector>

#include "drawing/pittura.h"

class MotoreRegistratore : public QPaintEngine {
public:
    // `ordine` counts the strokes of lines and polylines together, so that
    // their drawing order can be followed across the two lists.
    struct Linea { QLineF linea; QPen penna; std::size_t ordine = 0; };
    struct Percorso { QPainterPath percorso; QPen penna; };
    struct Polilinea { QPolygonF punti; QPen penna; std::size_t ordine = 0; };
    struct Testo { QString testo; QPointF base; QFont font; QColor colore; };
    struct Riempimento { QRectF rettangolo; QColor colore; };

    MotoreRegistratore() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<Linea> linee;
    std::vector<Percorso> percorsi;
    std::vector<Polilinea> polilinee;
    std::vector<Testo> testi;
    std::vector<Riempimento> riempimenti;

    std::size_t altre = 0;  // filled polygons, ellipses, points, pixmaps

    std::size_t operazioni() const
    {
        return linee.size() + percorsi.size() + polilinee.size() + testi.size() + riempimenti.size() + altre;
    }
    void svuota()
    {
        linee.clear();
        percorsi.clear();
        polilinee.clear();
        testi.clear();
        riempimenti.clear();
        altre = 0;
        tratti_ = 0;
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen) penna_ = s.pen();
        if (s.state() & DirtyBrush) pennello_ = s.brush();
        if (s.state() & DirtyFont) font_ = s.font();
        if (s.state() & DirtyTransform) trasformazione_ = s.transform();
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i) linee.push_back({trasformazione_.map(l[i]), penna_, tratti_++});
    }
    void drawPath(const QPainterPath& p) override { percorsi.push_back({trasformazione_.map(p), penna_}); }
    void drawTextItem(const QPointF& p, const QTextItem& t) override
    {
        testi.push_back({t.text(), trasformazione_.map(p), t.font(), penna_.color()});
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i) riempimenti.push_back({trasformazione_.mapRect(r[i]), pennello_.color()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++altre; }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override
    {
        if (modo != PolylineMode) {
            ++altre;
            return;
        }
        QPolygonF punti(n);
        for (int i = 0; i < n; ++i) punti[i] = trasformazione_.map(p[i]);
        polilinee.push_back({punti, penna_, tratti_++});
    }
    void drawEllipse(const QRectF&) override { ++altre; }
    void drawPoints(const QPointF*, int) override { ++altre; }

private:
    QPen penna_;
    QBrush pennello_;
    QFont font_;
    QTransform trasformazione_;
    std::size_t tratti_ = 0;
};

// A device of a size and resolution that records what is painted on it.
class Registratore : public tavo::DispositivoMisura {
public:
    Registratore(int larghezza, int altezza, int dpi = 96) : DispositivoMisura(dpi, {larghezza, altezza}) {}
    QPaintEngine* paintEngine() const override { return &motore; }
    mutable MotoreRegistratore motore;
};
