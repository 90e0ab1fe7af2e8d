#pragma once
// A drawing kept as vectors, for cutting machines and for tables: the paper
// pass paints on this device, which keeps its strokes, arcs and texts with
// the kind of element each belongs to (as the pass names its groups), and
// hands them over in millimetres in the dial frame: origin at the needle,
// x right, y up. Fills (the background, the halos behind texts) are not kept.

#include <QColor>
#include <QPaintDevice>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "drawing/passo.h"

namespace tavo {

// What every kept element carries: its group and the group's key (see
// Avanzamento::strato), and its colour.
struct Appartenenza {
    Strato strato = Strato::nord;
    int chiave = 0;
    QColor colore;
};

// One run of strokes end to end: a single segment has two points.
struct TrattoVettoriale : Appartenenza {
    QPolygonF punti;
};
// A piece of circle, drawn counterclockwise from `inizio` to `fine`, degrees
// from +x (fine > inizio; a whole circle spans 360).
struct ArcoVettoriale : Appartenenza {
    QPointF centro;
    double raggio = 0;
    double inizio = 0;
    double fine = 0;
};
// A text from the left end of its baseline; `altezza` is the height of its
// capitals. Texts of the dial belong to the labels, whatever group drew them.
struct ScrittaVettoriale : Appartenenza {
    QString testo;
    QPointF base;
    double altezza = 0;
    QString famiglia;
};

struct Vettori {
    std::vector<TrattoVettoriale> tratti;
    std::vector<ArcoVettoriale> archi;
    std::vector<ScrittaVettoriale> scritte;
};

class MotoreVettoriale;

// The device: a page of `pixel` device pixels at `dpi`. It hears the pass's
// groups as its Avanzamento and passes progress and check points on to
// `inoltro`, if any.
class DispositivoVettoriale : public QPaintDevice, public Avanzamento {
public:
    DispositivoVettoriale(QSize pixel, int dpi, Avanzamento* inoltro = nullptr);
    ~DispositivoVettoriale() override;

    QPaintEngine* paintEngine() const override;

    void generale(int valore) override;
    void intervallopassi(int minimo, int massimo) override;
    void passo(int valore) override;
    void nascondipassi() override;
    bool punto() override;
    void strato(Strato quale, int chiave) override;

    // What was drawn, in millimetres about the needle at device point `centro`.
    Vettori vettori(QPointF centro) const;

protected:
    int metric(PaintDeviceMetric metrica) const override;

private:
    std::unique_ptr<MotoreVettoriale> motore_;
    QSize pixel_;
    int dpi_;
    Avanzamento* inoltro_;
};

}  // namespace tavo
