/*
 * Finds a corner of the usable area where an L-shaped scale bar clears the dial and the notes,
 * then draws its two arms with ticks and a caption there. angololibero tries the corners using
 * tocca to test the dial, and disegnabarrascala sizes the arms and text from the page's
 * resolution, draws nothing and returns false when no corner is free.
 */
#include "printing/barrascala.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/primitive.h"
#include "resources/testi.h"

namespace tavo {

namespace {

// Whether a rectangle touches the dial: its circle cut by its box, both
// widened by `distanza`.
bool tocca(const QRectF& r, const Risultato& bussola, bool nord, double distanza)
{
    const double R = bussola.raggio;
    const QPointF c = bussola.centro;
    const double profondita = bussola.altezzadial - R;  // f R, on the minor side
    // The box is the dial's extent: its top is the circle's top when nord, else the minor side's
    // depth above the centre, with altezzadial as the full height.
    QRectF scatola(c.x() - R, nord ? c.y() - R : c.y() - profondita, 2 * R, bussola.altezzadial);
    scatola.adjust(-distanza, -distanza, distanza, distanza);
    const QRectF comune = r & scatola;
    if (comune.isEmpty())
        return false;
    // The point of the overlap nearest the centre: the rectangle touches only when that point lies
    // within the circle widened by `distanza`, so an overlap confined to a corner of the box
    // outside the circle does not count.
    const double x = std::clamp(c.x(), comune.left(), comune.right());
    const double y = std::clamp(c.y(), comune.top(), comune.bottom());
    return std::hypot(x - c.x(), y - c.y()) < R + distanza;
}

}  // namespace

std::optional<AngoloBarra> angololibero(const QRectF& utile, const Risultato& bussola, bool nord,
                                        const QRectF& note, QSizeF braccia, QSizeF spessori, double distanza)
{
    // Bottom left, bottom right, top left, top right.
    constexpr std::array<std::array<int, 2>, 4> angoli = {{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};
    const QRectF attornonote = note.isEmpty() ? QRectF() : note.adjusted(-distanza, -distanza, distanza, distanza);
    // The first corner whose two strips are both free wins, in the listed order. vx = +1 grows the
    // arms rightward from the left edge, and vy = -1 grows them upward from the bottom.
    for (const auto& [vx, vy] : angoli) {
        const QPointF spigolo(vx > 0 ? utile.left() : utile.right(), vy < 0 ? utile.bottom() : utile.top());
        // The horizontal arm's strip is as long as braccia.width and as thick as spessori.height,
        // which holds the caption; the vertical arm's uses the other pair. normalized() turns the
        // negative sizes of the leftward or upward corners positive.
        const QRectF strisce[] = {
            QRectF(spigolo, spigolo + QPointF(vx * braccia.width(), vy * spessori.height())).normalized(),
            QRectF(spigolo, spigolo + QPointF(vx * spessori.width(), vy * braccia.height())).normalized()};
        const auto libera = [&](const QRectF& r) {
            return utile.contains(r) && !tocca(r, bussola, nord, distanza)
                   && (attornonote.isEmpty() || !r.intersects(attornonote));
        };
        if (libera(strisce[0]) && libera(strisce[1]))
            return AngoloBarra{spigolo, vx, vy};
    }
    return std::nullopt;
}

bool disegnabarrascala(Uscita& uscita, const Impostazioni& imp, const Pagina& pagina, const Risultato& bussola,
                       const QRectF& note, bool nord)
{
    const double mmx = pagina.dpix / 25.4, mmy = pagina.dpiy / 25.4;  // device pixels a millimetre
    // One averaged millimetre serves the sizes that are not measured along a single axis.
    const double mm = (mmx + mmy) / 2;
    const double rientro = 2 * mm;  // from the edges of the usable area
    // The usable area is the page less its margins, with left, top, right and bottom taken from
    // margine[3], [0], [2] and [1].
    const QRectF utile(bussola.margine[3], bussola.margine[0],
                       pagina.larghezza - bussola.margine[3] - bussola.margine[2],
                       pagina.altezza - bussola.margine[0] - bussola.margine[1]);
    const double lx = lunghezzabarra * mmx, ly = lunghezzabarra * mmy;
    const double tacca = 2 * mm, taccalunga = 4 * mm;
    const double distacco = taccalunga + mm;  // from the arm to the text

    const QString scritta = testo(testi::centomillimetri);
    // Never below the least legible height on paper.
    const QFont font = fontleggibile(uscita, leggicarattere(imp.carattere("legcar")).font(),
                                     altezzaminimatesto * pagina.dpiy / 25.4);
    const QFontMetricsF misure = uscita.metrica(font);
    const QSizeF braccia(rientro + lx, rientro + ly);
    const QSizeF spessori(rientro + taccalunga, rientro + distacco + misure.height());
    const auto posto = angololibero(utile, bussola, nord, note, braccia, spessori, 3 * mm);
    if (!posto)
        return false;

    const int vx = posto->versox, vy = posto->versoy;
    // The bar's corner point is moved inward from the page corner by `rientro` on both axes, which
    // is why each arm's strip is `rientro` longer than the arm.
    const QPointF o = posto->angolo + QPointF(vx * rientro, vy * rientro);
    const QColor colore = qcolore(imp.colore("legcol"));
    // Flat ends: the ink of each arm ends exactly 100 mm from the corner.
    const Penna penna{colore, 0.25 * mm, Motivo::continuo, true};
    uscita.tratto(QPolygonF{o + QPointF(0, vy * ly), o, o + QPointF(vx * lx, 0)}, penna);
    // Ticks inward, longer at 50 and 100 mm.
    const int tacche = int(std::lround(lunghezzabarra / passobarra));
    for (int i = 1; i <= tacche; ++i) {
        const double t = i % 5 == 0 ? taccalunga : tacca;
        const double x = o.x() + vx * i * passobarra * mmx;
        const double y = o.y() + vy * i * passobarra * mmy;
        uscita.segmento(QPointF(x, o.y()), QPointF(x, o.y() + vy * t), penna);
        uscita.segmento(QPointF(o.x(), y), QPointF(o.x() + vx * t, y), penna);
    }

    // The caption is centred on the horizontal arm. At a bottom corner it sits above the arm, with
    // its baseline raised by the descent; at a top corner it sits below, lowered by the ascent, so
    // that it stays `distacco` clear of the ticks either way.
    const double x = o.x() + vx * lx / 2 - misure.horizontalAdvance(scritta) / 2;
    const double y = vy < 0 ? o.y() - distacco - misure.descent() : o.y() + distacco + misure.ascent();
    scrivibase(uscita, QPointF(x, y), scritta, font, colore, pagina.foglio.aloni);
    return true;
}

}  // namespace tavo
