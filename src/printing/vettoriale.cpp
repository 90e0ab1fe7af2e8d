#include "printing/vettoriale.h"

#include <cmath>
#include <utility>

#include "drawing/pittura.h"

namespace tavo {

RaccoltaVettori::RaccoltaVettori(int dpi) : misuratore_(std::make_unique<DispositivoMisura>(dpi)), dpi_(dpi) {}

RaccoltaVettori::~RaccoltaVettori() = default;

void RaccoltaVettori::strato(Strato quale, int chiave)
{
    strato_ = quale;
    chiave_ = chiave;
}

void RaccoltaVettori::segmento(QPointF da, QPointF a, const Penna& penna)
{
    const QPointF punti[] = {da, a};
    traccia(punti, 2, penna);
}

void RaccoltaVettori::tratto(const QPolygonF& punti, const Penna& penna)
{
    traccia(punti.constData(), punti.size(), penna);
}

void RaccoltaVettori::traccia(const QPointF* punti, qsizetype quanti, const Penna& penna)
{
    if (quanti < 2) return;
    auto& tratti = registrati_.tratti;
    if (continua_ && !tratti.empty()) {
        TrattoVettoriale& ultimo = tratti.back();
        if (ultimo.strato == strato_ && ultimo.chiave == chiave_ && ultimo.fuso == fuso_ && ultimo.colore == penna.colore
            && larghezza_ == penna.larghezza && ultimo.punti.back() == punti[0]) {
            for (qsizetype i = 1; i < quanti; ++i) ultimo.punti.append(punti[i]);
            return;
        }
    }
    TrattoVettoriale t;
    static_cast<Appartenenza&>(t) = appartenenza(penna.colore);
    t.punti = QPolygonF(quanti);
    for (qsizetype i = 0; i < quanti; ++i) t.punti[i] = punti[i];
    tratti.push_back(std::move(t));
    larghezza_ = penna.larghezza;
    continua_ = true;
}

void RaccoltaVettori::arco(QPointF centro, const Arco& arco, const Penna& penna)
{
    continua_ = false;
    // Degrees, counterclockwise with y up, as the pass gave them.
    const double inizio = arco.inizio * 180.0 / pigreco;
    const double ampiezza = (arco.fine - arco.inizio) * 180.0 / pigreco;
    // An arc under a billionth of a degree is left out: the files write its
    // two ends as one angle, and a DXF arc from an angle to itself is a whole
    // circle.
    if (!(std::abs(ampiezza) >= 1e-9)) return;
    ArcoVettoriale a;
    static_cast<Appartenenza&>(a) = appartenenza(penna.colore);
    a.centro = centro;
    a.raggio = arco.raggio;
    if (std::abs(ampiezza) >= 360 - 1e-9) {
        a.inizio = 0;
        a.fine = 360;
    } else {
        // A clockwise piece is kept as the same piece run counterclockwise.
        const double da = ampiezza >= 0 ? inizio : inizio + ampiezza;
        a.inizio = std::fmod(std::fmod(da, 360) + 360, 360);
        a.fine = a.inizio + std::abs(ampiezza);
    }
    registrati_.archi.push_back(a);
}

void RaccoltaVettori::scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore)
{
    if (testo.isEmpty()) return;  // a painter writes nothing either
    ScrittaVettoriale s;
    static_cast<Appartenenza&>(s) = appartenenza(colore);
    // Texts of the dial are labels whatever group drew them.
    if (strato_ != Strato::note && strato_ != Strato::barrascala) s.strato = Strato::etichette;
    s.testo = testo;
    // Where a painted page has the text: a painter starts a text on a grid of
    // 1/64 device pixel across, cutting toward zero.
    s.base = QPointF(std::trunc(base.x() * 64) / 64, base.y());
    const QFontMetricsF m = metrica(font);
    s.altezza = m.capHeight();
    s.famiglia = font.family();
    registrati_.scritte.push_back(s);
}

QFontMetricsF RaccoltaVettori::metrica(const QFont& font) const { return QFontMetricsF(font, misuratore_.get()); }

Vettori RaccoltaVettori::vettori(QPointF centro)
{
    const double k = 25.4 / dpi_;
    const auto mm = [&](QPointF p) { return QPointF((p.x() - centro.x()) * k, (centro.y() - p.y()) * k); };
    Vettori v = std::exchange(registrati_, {});
    continua_ = false;
    for (TrattoVettoriale& t : v.tratti)
        for (QPointF& p : t.punti) p = mm(p);
    for (ArcoVettoriale& a : v.archi) {
        a.centro = mm(a.centro);
        a.raggio *= k;
    }
    for (ScrittaVettoriale& s : v.scritte) {
        s.base = mm(s.base);
        s.altezza *= k;
    }
    return v;
}

}  // namespace tavo
