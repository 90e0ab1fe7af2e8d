#include "drawing/registrata.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cstring>
#include <functional>
#include <memory>

#include "drawing/lavori.h"
#include "drawing/pittura.h"

namespace tavo {

void PaginaRegistrata::riempi(const QRectF& area, const QColor& colore)
{
    Elemento e{.tipo = Tipo::riempi};
    e.area = area;
    e.penna.colore = colore;
    elementi_.push_back(e);
}

void PaginaRegistrata::segmento(QPointF da, QPointF a, const Penna& penna)
{
    elementi_.push_back({.tipo = Tipo::segmento, .penna = penna, .a = da, .b = a});
}

void PaginaRegistrata::tratto(const QPolygonF& punti, const Penna& penna)
{
    elementi_.push_back({.tipo = Tipo::tratto, .penna = penna, .primo = punti_.size(), .quanti = std::size_t(punti.size())});
    punti_.insert(punti_.end(), punti.begin(), punti.end());
}

void PaginaRegistrata::arco(QPointF centro, const Arco& arco, const Penna& penna)
{
    elementi_.push_back({.tipo = Tipo::arco, .penna = penna, .a = centro, .arco = arco});
}

void PaginaRegistrata::testo(Tipo tipo, QPointF base, const QString& testo, const QFont& font, const QColor& colore)
{
    // What the passes' fonts are made of (a name, a size, bold, italic):
    // enough to make the same font again on another thread.
    testi_.push_back({.testo = testo,
                      .famiglia = font.family(),
                      .punti = font.pointSizeF(),
                      .pixel = font.pixelSize(),
                      .peso = font.weight(),
                      .corsivo = font.italic(),
                      .colore = colore});
    elementi_.push_back({.tipo = tipo, .a = base, .primo = testi_.size() - 1});
}

void PaginaRegistrata::alone(QPointF base, const QString& testo, const QFont& font)
{
    this->testo(Tipo::alone, base, testo, font, {});
}

void PaginaRegistrata::scritta(QPointF base, const QString& testo, const QFont& font, const QColor& colore)
{
    this->testo(Tipo::scritta, base, testo, font, colore);
}

QFontMetricsF PaginaRegistrata::metrica(const QFont& font) const { return QFontMetricsF(font, &dispositivo_); }

void PaginaRegistrata::dipingi(Pittura& pittura) const
{
    QPolygonF tratto;
    // This thread's own fonts, one for each text.
    const auto font = [](const Testo& t) {
        QFont f(t.famiglia);
        if (t.pixel > 0)
            f.setPixelSize(t.pixel);
        else
            f.setPointSizeF(t.punti);
        f.setWeight(QFont::Weight(t.peso));
        f.setItalic(t.corsivo);
        return f;
    };
    for (const Elemento& e : elementi_) {
        switch (e.tipo) {
        case Tipo::riempi: pittura.riempi(e.area, e.penna.colore); break;
        case Tipo::segmento: pittura.segmento(e.a, e.b, e.penna); break;
        case Tipo::tratto:
            tratto.resize(qsizetype(e.quanti));
            std::copy_n(punti_.begin() + std::ptrdiff_t(e.primo), e.quanti, tratto.begin());
            pittura.tratto(tratto, e.penna);
            break;
        case Tipo::arco: pittura.arco(e.a, e.arco, e.penna); break;
        case Tipo::alone: {
            const Testo& t = testi_[e.primo];
            pittura.alone(e.a, t.testo, font(t));
            break;
        }
        case Tipo::scritta: {
            const Testo& t = testi_[e.primo];
            pittura.scritta(e.a, t.testo, font(t), t.colore);
            break;
        }
        }
    }
}

void dipingibanda(const PaginaRegistrata& pagina, QImage& banda, int da, bool smussato)
{
    // The page's coordinates are logical pixels, the rows device pixels.
    const double rapporto = banda.devicePixelRatio();
    QPainter pittore(&banda);
    if (smussato)
        pittore.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    pittore.translate(0, -da / rapporto);
    Pittura pittura(pittore);
    pittura.impostafascia(da / rapporto, (da + banda.height()) / rapporto);
    pagina.dipingi(pittura);
}

namespace {

// Bands of the picture: enough for every core to have its share and for the
// check points between them to come often.
constexpr int bandeimmagine = 8;

}  // namespace

Con<Risultato> disegnaimmagine(QImage& immagine, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                               std::chrono::year_month_day oggi, Avanzamento* avanzamento)
{
    // On one core there is nothing to share: the pass paints the picture
    // itself, as it goes.
    if (calcolatori() <= 1) {
        QPainter pittore(&immagine);
        return disegnabussola(pittore, imp, luogo, pagina, oggi, avanzamento);
    }
    PaginaRegistrata registrata(immagine);
    Con<Risultato> r = disegnabussola(registrata, imp, luogo, pagina, oggi, avanzamento);
    if (!r.esito || immagine.isNull())
        return r;

    // Each band paints on an image of its own, its margins included, and its
    // rows are copied into the picture.
    const int altezza = immagine.height();
    const int n = std::min(bandeimmagine, altezza);
    const qsizetype riga = immagine.bytesPerLine();
    uchar* dati = immagine.bits();
    std::vector<std::function<void()>> compiti;
    for (int b = 0; b < n; ++b)
        compiti.emplace_back([&, b] {
            const int da = altezza * b / n, a = altezza * (b + 1) / n;
            const int inizio = std::max(0, da - marginebanda), fine = std::min(altezza, a + marginebanda);
            QImage banda(immagine.width(), fine - inizio, immagine.format());
            banda.setDevicePixelRatio(immagine.devicePixelRatio());
            banda.setDotsPerMeterX(immagine.dotsPerMeterX());
            banda.setDotsPerMeterY(immagine.dotsPerMeterY());
            dipingibanda(registrata, banda, inizio, true);
            for (int y = da; y < a; ++y)
                std::memcpy(dati + y * riga, banda.constScanLine(y - inizio), std::size_t(std::min(riga, banda.bytesPerLine())));
        });
    // Declared last: gone first, after waiting for the bands under way.
    Lavori lavori(std::move(compiti));
    for (std::size_t b = 0; b < std::size_t(n); ++b) {
        lavori.attendi(b);
        if (avanzamento && avanzamento->punto()) {
            r.esito.stato = Esito::annullato;
            return r;
        }
    }
    return r;
}

}  // namespace tavo
