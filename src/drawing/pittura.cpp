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

namespace {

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

}  // namespace

void Pittura::riempi(const QRectF& area, const QColor& colore) { pittore_.fillRect(area, colore); }

void Pittura::segmento(QPointF da, QPointF a, const Penna& penna)
{
    pittore_.setPen(qpenna(penna));
    pittore_.drawLine(da, a);
}

void Pittura::tratto(const QPolygonF& punti, const Penna& penna)
{
    const QPen p = qpenna(penna);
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
    const CubicheArco cubiche = cubichearco(centro, arco);
    QPainterPath percorso(cubiche.inizio);
    for (const PezzoCubico& p : cubiche.pezzi)
        percorso.cubicTo(p.controllo1, p.controllo2, p.fine);
    pittore_.setPen(qpenna(penna));
    pittore_.setBrush(Qt::NoBrush);
    pittore_.drawPath(percorso);
}

void Pittura::stiletesti(const QFont& font, const QColor& colore)
{
    pittore_.setFont(font);
    pittore_.setPen(colore);
}

void Pittura::alone(QPointF base, const QString& testo, const QFont& font)
{
    if (testo.isEmpty()) return;
    // The outline in the device's own resolution, as the text is drawn.
    const QFont suldispositivo(font, pittore_.device());
    QPainterPath contorno;
    contorno.addText(base, suldispositivo, testo);
    QPainterPathStroker allargato;
    allargato.setWidth(2 * spessorealone * QFontMetricsF(suldispositivo).height());
    allargato.setJoinStyle(Qt::RoundJoin);
    allargato.setCapStyle(Qt::RoundCap);
    pittore_.fillPath(allargato.createStroke(contorno), Qt::white);
}

void Pittura::scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore)
{
    pittore_.setFont(font);
    pittore_.setPen(colore);
    pittore_.drawText(base, testo);
}

QFontMetricsF Pittura::metrica(const QFont& font) const { return QFontMetricsF(font, pittore_.device()); }

}  // namespace tavo
