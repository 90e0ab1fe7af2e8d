#include "drawing/pittura.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "drawing/primitive.h"

namespace tavo {

int DispositivoMisura::metric(PaintDeviceMetric metrica) const
{
    switch (metrica) {
    case PdmWidth: return pixel_.width();
    case PdmHeight: return pixel_.height();
    case PdmWidthMM: return int(pixel_.width() * 25.4 / dpi_);
    case PdmHeightMM: return int(pixel_.height() * 25.4 / dpi_);
    case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
    case PdmDepth: return 32;
    case PdmNumColors: return 0x7fffffff;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return 0;
    }
}

QPainterPath contornoalone(QPointF base, const QString& testo, const QFont& font, const QPaintDevice* dispositivo)
{
    // The outline in the device's own resolution, as the text is drawn.
    const QFont suldispositivo(font, dispositivo);
    QPainterPath contorno;
    contorno.addText(base, suldispositivo, testo);
    QPainterPathStroker allargato;
    allargato.setWidth(2 * spessorealone * QFontMetricsF(suldispositivo).height());
    allargato.setJoinStyle(Qt::RoundJoin);
    allargato.setCapStyle(Qt::RoundCap);
    return allargato.createStroke(contorno);
}

QPen qpenna(const Penna& penna)
{
    static constexpr Qt::PenStyle motivi[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    const Qt::PenStyle motivo = motivi[int(penna.motivo)];
    if (penna.netta) return QPen(penna.colore, penna.larghezza, motivo, Qt::FlatCap, Qt::MiterJoin);
    // Round ends; a run drawn as one stroke covers what its pieces drawn apart
    // would, but at its joins, which are bevelled: a round join costs the
    // rasteriser a curve at every point of every run (a third of a 300 dpi
    // page's time), and between the nearly straight pieces of a curve it
    // differs from a bevel by far less than a pixel. A pattern keeps square
    // dashes.
    return penna.motivo == Motivo::continuo
               ? QPen(penna.colore, penna.larghezza, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin)
               : QPen(penna.colore, penna.larghezza, motivo, Qt::FlatCap);
}

Pittura::Pittura(QPainter& pittore) : pittore_(pittore)
{
    const QPaintEngine* motore = pittore.paintEngine();
    if (motore && motore->type() == QPaintEngine::Pdf && pittore.device()) {
        const double dpi = pittore.device()->logicalDpiX();
        unita_ = unitagriglia(dpi);
        tolleranza_ = semplificazione * dpi / 25.4;
        originale_ = pittore.worldTransform();
    }
}

Pittura::~Pittura() { fuorigriglia(); }

void Pittura::ingriglia()
{
    if (unita_ == 0 || ingriglia_) return;
    pittore_.setWorldTransform(QTransform::fromScale(1.0 / unita_, 1.0 / unita_) * originale_);
    ingriglia_ = true;
}

void Pittura::fuorigriglia()
{
    if (!ingriglia_) return;
    pittore_.setWorldTransform(originale_);
    ingriglia_ = false;
}

QPointF Pittura::sullagriglia(QPointF p) const { return {std::round(p.x() * unita_), std::round(p.y() * unita_)}; }

void Pittura::impostafascia(double da, double a)
{
    fascia_ = true;
    dafascia_ = da;
    afascia_ = a;
}

bool Pittura::infascia(double alto, double basso, double margine) const
{
    return !fascia_ || (basso + margine >= dafascia_ && alto - margine <= afascia_);
}

namespace {

// How far the ink of a line drawn with `penna` may reach beyond its points:
// a mitred join (at most the width, see contornotratto) and a pixel of
// smoothing either side.
double portata(const Penna& penna) { return penna.larghezza + 2; }

}  // namespace

void Pittura::riempi(const QRectF& area, const QColor& colore)
{
    if (!infascia(area.top(), area.bottom(), 1)) return;
    fuorigriglia();
    pittore_.fillRect(area, colore);
}

void Pittura::segmento(QPointF da, QPointF a, const Penna& penna)
{
    if (!infascia(std::min(da.y(), a.y()), std::max(da.y(), a.y()), portata(penna))) return;
    QPen p = qpenna(penna);
    if (unita_ > 0) {
        ingriglia();
        p.setWidthF(p.widthF() * unita_);
        pittore_.setPen(p);
        pittore_.drawLine(sullagriglia(da), sullagriglia(a));
        return;
    }
    pittore_.setPen(p);
    pittore_.drawLine(da, a);
}

void Pittura::tratto(const QPolygonF& punti, const Penna& penna)
{
    if (!fascia_ || punti.size() < 2) {
        disegnatratto(punti, penna);
        return;
    }
    // The pieces of consecutive segments that come near the band. Where a
    // piece ends, the next segment lies wholly away from it, and so do the
    // end and its cap.
    const double margine = portata(penna);
    qsizetype inizio = -1;
    for (qsizetype i = 1; i <= punti.size(); ++i) {
        const bool vicino = i < punti.size()
                            && infascia(std::min(punti[i - 1].y(), punti[i].y()), std::max(punti[i - 1].y(), punti[i].y()),
                                        margine);
        if (vicino && inizio < 0) inizio = i - 1;
        if (!vicino && inizio >= 0) {
            if (inizio == 0 && i == punti.size())
                disegnatratto(punti, penna);
            else
                disegnatratto(punti.mid(inizio, i - inizio), penna);
            inizio = -1;
        }
    }
}

void Pittura::disegnatratto(const QPolygonF& punti, const Penna& penna)
{
    QPen p = qpenna(penna);
    if (unita_ > 0) {
        ingriglia();
        QPolygonF griglia = semplificatratto(punti, tolleranza_);
        // Points that fall on the same unit make no segment: one stays.
        qsizetype n = 0;
        for (qsizetype i = 0; i < griglia.size(); ++i) {
            const QPointF q = sullagriglia(griglia[i]);
            if (n == 0 || q != griglia[n - 1] || i + 1 == griglia.size()) griglia[n++] = q;
        }
        griglia.resize(n);
        p.setWidthF(p.widthF() * unita_);
        pittore_.setPen(p);
        pittore_.setBrush(Qt::NoBrush);
        pittore_.drawPolyline(griglia);
        return;
    }
    // On an image a wide run is filled as its outline: Qt's stroker weighs
    // every join of every point (two arc tangents a side), which made most of
    // a 300 dpi page's time; the outline is the same shape.
    const bool tondo = !penna.netta && penna.motivo == Motivo::continuo;
    if (tondo && p.widthF() > 1.5 && pittore_.paintEngine() && pittore_.paintEngine()->type() == QPaintEngine::Raster) {
        pittore_.setPen(Qt::NoPen);
        pittore_.setBrush(p.color());
        pittore_.drawPolygon(contornotratto(punti, p.widthF() / 2), Qt::WindingFill);
        pittore_.setBrush(Qt::NoBrush);
        return;
    }
    pittore_.setPen(p);
    pittore_.setBrush(Qt::NoBrush);
    pittore_.drawPolyline(punti);
}

void Pittura::arco(QPointF centro, const Arco& arco, const Penna& penna)
{
    // Cubic pieces of at most 22.5 degrees, each with the control points of
    // its own angle: on the circle within 1e-6 of the radius, ends exact.
    // On the grid each control point moves by at most the rounding, and so
    // does every point of the curve between them.
    // In a band only the pieces near it are drawn, each whole (a piece lies
    // within the hull of its control points).
    const CubicheArco cubiche = cubichearco(centro, arco);
    const auto punto = [this](QPointF p) { return unita_ > 0 ? sullagriglia(p) : p; };
    const double margine = portata(penna);
    QPainterPath percorso;
    QPointF inizio = cubiche.inizio;
    bool aperto = false;
    for (const PezzoCubico& p : cubiche.pezzi) {
        const auto [alto, basso] = std::minmax({inizio.y(), p.controllo1.y(), p.controllo2.y(), p.fine.y()});
        if (infascia(alto, basso, margine)) {
            if (!aperto) percorso.moveTo(punto(inizio));
            percorso.cubicTo(punto(p.controllo1), punto(p.controllo2), punto(p.fine));
        }
        aperto = infascia(alto, basso, margine);
        inizio = p.fine;
    }
    if (percorso.isEmpty()) return;
    QPen p = qpenna(penna);
    if (unita_ > 0) {
        ingriglia();
        p.setWidthF(p.widthF() * unita_);
    }
    pittore_.setPen(p);
    pittore_.setBrush(Qt::NoBrush);
    pittore_.drawPath(percorso);
}

void Pittura::stiletesti(const QFont& font, const QColor& colore)
{
    fuorigriglia();
    pittore_.setFont(font);
    pittore_.setPen(colore);
}

namespace {

// Rows a text written from `base` may reach, halo included.
std::pair<double, double> righetesto(QPointF base, const QFont& font, const QPaintDevice* dispositivo)
{
    const QFontMetricsF m(font, dispositivo);
    const double alone = 2 * spessorealone * m.height() + 2;
    return {base.y() - m.ascent() - alone, base.y() + m.descent() + alone};
}

}  // namespace

void Pittura::alone(QPointF base, const QString& testo, const QFont& font)
{
    if (testo.isEmpty()) return;
    if (fascia_) {
        const auto [alto, basso] = righetesto(base, font, pittore_.device());
        if (!infascia(alto, basso, 0)) return;
    }
    fuorigriglia();
    pittore_.fillPath(contornoalone(base, testo, font, pittore_.device()), Qt::white);
}

void Pittura::scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore)
{
    if (fascia_) {
        const auto [alto, basso] = righetesto(base, font, pittore_.device());
        if (!infascia(alto, basso, 0)) return;
    }
    fuorigriglia();
    pittore_.setFont(font);
    pittore_.setPen(colore);
    pittore_.drawText(base, testo);
}

QFontMetricsF Pittura::metrica(const QFont& font) const { return QFontMetricsF(font, pittore_.device()); }

}  // namespace tavo
