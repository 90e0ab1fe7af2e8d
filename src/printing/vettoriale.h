#pragma once
// A drawing kept as vectors, for cutting machines and for tables: the paper
// pass draws on this output, which keeps its runs, arcs and texts with the
// kind of element each belongs to (as the pass names its groups), and hands
// them over in millimetres in the dial frame: origin at the needle, x right,
// y up. Fills (the background, the halos behind texts) are not kept.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <memory>
#include <vector>

#include "drawing/uscita.h"

class QPaintDevice;

namespace tavo {

// What every kept element carries: its group and the group's key (see
// Uscita::strato), and its colour.
struct Appartenenza {
    Strato strato = Strato::nord;
    int chiave = 0;
    QColor colore;
    int fuso = 0;  // minutes from UTC of its clock times (see Uscita::fusoorario)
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

// The output that keeps vectors, for a page at `dpi` device pixels an inch:
// texts are measured at that resolution, as a painted page of it would
// measure them. A run that starts where the last one ended, in the same
// group, colour and width, continues it (a patterned curve comes segment by
// segment); an arc ends the run, a text does not.
class RaccoltaVettori : public Uscita {
public:
    explicit RaccoltaVettori(int dpi);
    ~RaccoltaVettori() override;

    void strato(Strato quale, int chiave) override;
    void fusoorario(int minuti) override { fuso_ = minuti; }
    void riempi(const QRectF&, const QColor&) override {}
    void segmento(QPointF da, QPointF a, const Penna& penna) override;
    void tratto(const QPolygonF& punti, const Penna& penna) override;
    void arco(QPointF centro, const Arco& arco, const Penna& penna) override;
    void stiletesti(const QFont&, const QColor&) override {}
    void alone(QPointF, const QString&, const QFont&) override {}
    void scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore) override;
    QFontMetricsF metrica(const QFont& font) const override;

    // What was drawn, in millimetres about the needle at device point `centro`,
    // handed over once: the output keeps nothing of it, so that a large
    // drawing is never held twice.
    Vettori vettori(QPointF centro);

private:
    void traccia(const QPointF* punti, qsizetype quanti, const Penna& penna);
    Appartenenza appartenenza(const QColor& colore) const { return {strato_, chiave_, colore, fuso_}; }

    std::unique_ptr<QPaintDevice> misuratore_;  // the resolution, for the font metrics
    int dpi_;
    Vettori registrati_;  // device pixels
    Strato strato_ = Strato::nord;
    int chiave_ = 0;
    int fuso_ = 0;
    double larghezza_ = 0;   // of the last run
    bool continua_ = false;  // the last thing kept was a run
};

}  // namespace tavo
