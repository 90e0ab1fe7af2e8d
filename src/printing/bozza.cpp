#include "printing/bozza.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <variant>
#include <vector>

namespace tavo {
namespace {

// The painter state as it changes: only the dirty parts are played back.
struct Stato {
    // The flags of the parts that changed. On playback only the flagged fields are applied; the
    // others hold whatever the state snapshot gave.
    QPaintEngine::DirtyFlags sporchi;
    QPen penna;
    QBrush pennello;
    QPointF origine;
    QFont font;
    QBrush sfondo;
    Qt::BGMode modosfondo = Qt::TransparentMode;
    QTransform trasformazione;
    QPainter::RenderHints suggerimenti;
    QPainter::CompositionMode composizione = QPainter::CompositionMode_SourceOver;
    qreal opacita = 1;
    Qt::ClipOperation taglio = Qt::NoClip;
    // A region clip is stored as a path too, so one setClipPath call on playback covers both
    // kinds.
    QPainterPath percorsotaglio;
    bool taglioattivo = false;
};
struct Linee { std::vector<QLineF> linee; };
struct Rettangoli { std::vector<QRectF> rettangoli; };
struct Percorso { QPainterPath percorso; };
struct Poligono {
    QPolygonF punti;
    QPaintEngine::PolygonDrawMode modo;
};
struct Scritta {
    QPointF base;
    QString testo;
    QFont font;
};
struct Pixmap {
    QRectF dove;
    QPixmap pixmap;
    QRectF parte;
};
struct Immagine {
    QRectF dove;
    QImage immagine;
    QRectF parte;
    Qt::ImageConversionFlags modi;
};
using Operazione = std::variant<Stato, Linee, Rettangoli, Percorso, Poligono, Scritta, Pixmap, Immagine>;

// Merges the lambdas into one overload set, so a single std::visit picks the branch by the
// variant's type.
template <class... F>
struct Visita : F... {
    using F::operator()...;
};
template <class... F>
Visita(F...) -> Visita<F...>;

}  // namespace

class MotoreBozza : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating high-level calls itself, so paths, text
    // and images reach this engine whole.
    MotoreBozza() : QPaintEngine(AllFeatures) {}

    std::vector<Operazione> operazioni;

    // Nothing is opened or flushed: the calls only collect into `operazioni`.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override
    {
        Stato t;
        t.sporchi = s.state();
        t.penna = s.pen();
        t.pennello = s.brush();
        t.origine = s.brushOrigin();
        t.font = s.font();
        t.sfondo = s.backgroundBrush();
        t.modosfondo = s.backgroundMode();
        t.trasformazione = s.transform();
        t.suggerimenti = s.renderHints();
        t.composizione = s.compositionMode();
        t.opacita = s.opacity();
        t.taglioattivo = s.isClipEnabled();
        // The clip operation and shape are read only when the clip changed; a path is taken as is,
        // a region is converted with addRegion.
        if (t.sporchi & (DirtyClipPath | DirtyClipRegion)) {
            t.taglio = s.clipOperation();
            if (t.sporchi & DirtyClipPath)
                t.percorsotaglio = s.clipPath();
            else
                t.percorsotaglio.addRegion(s.clipRegion());
        }
        operazioni.emplace_back(std::move(t));
    }

    // The lines are copied into the operation's own vector, since the engine keeps nothing that
    // points into the caller's array.
    void drawLines(const QLineF* linee, int n) override { operazioni.emplace_back(Linee{{linee, linee + n}}); }
    void drawRects(const QRectF* rettangoli, int n) override
    {
        operazioni.emplace_back(Rettangoli{{rettangoli, rettangoli + n}});
    }
    void drawPath(const QPainterPath& percorso) override { operazioni.emplace_back(Percorso{percorso}); }
    void drawPolygon(const QPointF* punti, int n, PolygonDrawMode modo) override
    {
        operazioni.emplace_back(Poligono{QPolygonF(QList<QPointF>(punti, punti + n)), modo});
    }
    void drawTextItem(const QPointF& base, const QTextItem& testo) override
    {
        // Only the text and font are kept; on playback drawText lays the text out again in that
        // font from the same baseline point.
        operazioni.emplace_back(Scritta{base, testo.text(), testo.font()});
    }
    void drawPixmap(const QRectF& dove, const QPixmap& pixmap, const QRectF& parte) override
    {
        operazioni.emplace_back(Pixmap{dove, pixmap, parte});
    }
    void drawImage(const QRectF& dove, const QImage& immagine, const QRectF& parte,
                   Qt::ImageConversionFlags modi) override
    {
        operazioni.emplace_back(Immagine{dove, immagine, parte, modi});
    }
};

Bozza::Bozza(const QPaintDevice& modello) : motore_(std::make_unique<MotoreBozza>())
{
    metriche_[PdmWidth] = modello.width();
    metriche_[PdmHeight] = modello.height();
    metriche_[PdmWidthMM] = modello.widthMM();
    metriche_[PdmHeightMM] = modello.heightMM();
    metriche_[PdmNumColors] = modello.colorCount();
    metriche_[PdmDepth] = modello.depth();
    metriche_[PdmDpiX] = modello.logicalDpiX();
    metriche_[PdmDpiY] = modello.logicalDpiY();
    metriche_[PdmPhysicalDpiX] = modello.physicalDpiX();
    metriche_[PdmPhysicalDpiY] = modello.physicalDpiY();
    // metric() answers in int, so the ratio is rounded here; 1.5 becomes 2.
    metriche_[PdmDevicePixelRatio] = qRound(modello.devicePixelRatio());
    // The scaled entry keeps the fraction: 1.5 times the scale factor stays distinct from 2 times
    // it.
    metriche_[PdmDevicePixelRatioScaled] = qRound(modello.devicePixelRatio() * devicePixelRatioFScale());
}

Bozza::~Bozza() = default;

QPaintEngine* Bozza::paintEngine() const { return motore_.get(); }

int Bozza::metric(PaintDeviceMetric metrica) const
{
    const auto i = std::size_t(metrica);
    // Any metric beyond the array's last entry answers 0.
    return i < metriche_.size() ? metriche_[i] : 0;
}

std::size_t Bozza::operazioni() const { return motore_->operazioni.size(); }

void Bozza::riproduci(QPainter& pittore) const
{
    // The state changes played back stay within this save/restore and do not leak to the caller's
    // painter.
    pittore.save();
    // Recorded transforms are relative to the Bozza device, so each is followed by the painter's
    // starting transform: a recorded translate(10, 0) under a base scale of 2 maps x = 0 to 20.
    const QTransform base = pittore.transform();
    const Visita esegui{
        [&](const Stato& s) {
            using E = QPaintEngine;
            const auto f = s.sporchi;
            if (f & E::DirtyPen) pittore.setPen(s.penna);
            if (f & E::DirtyBrush) pittore.setBrush(s.pennello);
            if (f & E::DirtyBrushOrigin) pittore.setBrushOrigin(s.origine);
            if (f & E::DirtyFont) pittore.setFont(s.font);
            if (f & E::DirtyBackground) pittore.setBackground(s.sfondo);
            if (f & E::DirtyBackgroundMode) pittore.setBackgroundMode(s.modosfondo);
            // The transformation before the clip, whose path it maps.
            if (f & E::DirtyTransform) pittore.setTransform(s.trasformazione * base);
            if (f & E::DirtyHints) {
                // setRenderHints with true only adds hints, so all current ones are cleared first
                // to match the recorded set exactly.
                pittore.setRenderHints(pittore.renderHints(), false);
                pittore.setRenderHints(s.suggerimenti, true);
            }
            if (f & E::DirtyCompositionMode) pittore.setCompositionMode(s.composizione);
            if (f & E::DirtyOpacity) pittore.setOpacity(s.opacita);
            if (f & (E::DirtyClipPath | E::DirtyClipRegion)) pittore.setClipPath(s.percorsotaglio, s.taglio);
            // Applied after the clip path, so a recorded disabled clip stays off even though
            // setting a path turns clipping on.
            if (f & E::DirtyClipEnabled) pittore.setClipping(s.taglioattivo);
        },
        [&](const Linee& l) { pittore.drawLines(l.linee.data(), int(l.linee.size())); },
        [&](const Rettangoli& r) { pittore.drawRects(r.rettangoli.data(), int(r.rettangoli.size())); },
        [&](const Percorso& p) { pittore.drawPath(p.percorso); },
        [&](const Poligono& p) {
            // Each recorded drawing mode maps to the QPainter call that produces it; the winding
            // and odd-even modes choose the fill rule.
            switch (p.modo) {
            case QPaintEngine::PolylineMode: pittore.drawPolyline(p.punti); break;
            case QPaintEngine::ConvexMode: pittore.drawConvexPolygon(p.punti); break;
            case QPaintEngine::WindingMode: pittore.drawPolygon(p.punti, Qt::WindingFill); break;
            case QPaintEngine::OddEvenMode: pittore.drawPolygon(p.punti, Qt::OddEvenFill); break;
            }
        },
        [&](const Scritta& s) {
            // The text item's font is the one the text was laid out in.
            const QFont prima = pittore.font();
            pittore.setFont(s.font);
            pittore.drawText(s.base, s.testo);
            // The painter's font is put back, because a later Stato without DirtyFont relies on
            // the recorded font still being current.
            pittore.setFont(prima);
        },
        [&](const Pixmap& p) { pittore.drawPixmap(p.dove, p.pixmap, p.parte); },
        [&](const Immagine& i) { pittore.drawImage(i.dove, i.immagine, i.parte, i.modi); },
    };
    for (const Operazione& o : motore_->operazioni)
        std::visit(esegui, o);
    pittore.restore();
}

}  // namespace tavo
