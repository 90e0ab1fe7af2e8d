#include "drawing/primitive.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "settings/impostazioni.h"

namespace tavo {

QColor qcolore(int colore) { return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF); }
int valorecolore(const QColor& colore) { return colore.red() | (colore.green() << 8) | (colore.blue() << 16); }

QFont Carattere::font() const
{
    QFont f(nome);
    f.setPointSizeF(dimensione);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

Carattere leggicarattere(const QString& stringa)
{
    Carattere c;
    const qsizetype virgola = stringa.indexOf(QLatin1Char(','));
    if (virgola < 0) {
        c.nome = stringa;
        return c;
    }
    c.nome = stringa.left(virgola);
    // Items are separated by a comma and one blank: each starts two characters on.
    QString resto = stringa.mid(virgola + 2);
    const auto prossimo = [&resto]() {
        const qsizetype v = resto.indexOf(QLatin1Char(','));
        QString voce = v < 0 ? resto : resto.left(v);
        resto = v < 0 ? QString() : resto.mid(v + 2);
        return voce;
    };
    const double dimensione = numeroiniziale(prossimo());
    // Sizes beyond these draw nothing legible and lead text measures to 0 or
    // infinity: they are kept within them.
    if (dimensione > 0) c.dimensione = std::clamp(dimensione, carattereminimo, caratteremassimo);
    if (!resto.isEmpty()) {
        const QString voce = prossimo();
        c.grassetto = voce == QLatin1String("B");
        c.corsivo = voce == QLatin1String("I") || !resto.isEmpty();
    }
    return c;
}

namespace {

// Roman numerals 0..24 (cell 0 blank); the IIII tables differ only in cell 4.
constexpr std::array<const char*, 25> tabellaromani = {
    "",   "I",   "II",   "III",   "IV",   "V",   "VI",   "VII",   "VIII",   "IX",   "X",    "XI",   "XII",
    "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX", "XXI", "XXII", "XXIII", "XXIV"};

}  // namespace

QString romano(int n, bool quattroIIII)
{
    if (n < 0 || n >= int(tabellaromani.size())) return {};
    if (n == 4 && quattroIIII) return QStringLiteral("IIII");
    return QString::fromLatin1(tabellaromani[std::size_t(n)]);
}

TestoOra calcolatestoora(int minuti, bool secondaria, const NumeriOre& numeri)
{
    TestoOra r;
    if (secondaria) {
        if (numeri.secondario == 1) {
            const int m = minuti % 60;
            if (m > 0 && m % 10 == 0) {
                r.testo = QString::number(m);
                if (m == 10) r.colore = numeri.coloresecondario;
            }
        }
        return r;
    }
    const int h = minuti / 60;
    if (numeri.principale > 0) r.colore = numeri.coloreprincipale;
    const int h12 = h > 12 ? h - 12 : h;
    // The 12-hour tables stop at XII: an hour past them has no numeral.
    const auto romano12 = [h12](bool iiii) { return h12 <= 12 ? romano(h12, iiii) : QString(); };
    switch (numeri.principale) {
    case 1: r.testo = QString::number(h); break;
    case 2: r.testo = romano(h, true); break;
    case 3: r.testo = romano(h, false); break;
    case 4: r.testo = QString::number(h12); break;
    case 5: r.testo = romano12(true); break;
    case 6: r.testo = romano12(false); break;
    default: break;
    }
    return r;
}

QPointF centroetichetta(QSizeF scatola, QPointF da, QPointF a)
{
    const double w = scatola.width();
    const double h = scatola.height();
    const double dx = a.x() - da.x();
    const double dy = a.y() - da.y();
    if (dx == 0 && dy == 0) return a;
    // A text that measures nothing sits on the end point itself.
    if (!(w > 0 && h > 0)) return a;
    if (std::abs(dx) < std::abs(dy) * w / h) {
        const double s = a.y() < da.y() ? -1 : 1;
        return {a.x() + dx * h / (2 * std::abs(dy)), a.y() + s * h / 2};
    }
    const double s = a.x() < da.x() ? -1 : 1;
    return {a.x() + s * w / 2, a.y() + dy * w / (2 * std::abs(dx))};
}

QPolygonF contornotratto(const QPolygonF& linea, double mezza)
{
    // Points that repeat make no segment: they are left out.
    QPolygonF p;
    p.reserve(linea.size());
    for (const QPointF& x : linea)
        if (p.isEmpty() || x != p.back()) p.append(x);
    QPolygonF c;
    if (p.size() < 2) return c;  // no length: nothing, as Qt strokes it
    std::vector<QPointF> normali(std::size_t(p.size() - 1));
    for (qsizetype i = 0; i + 1 < p.size(); ++i) {
        const QPointF d = p[i + 1] - p[i];
        const double l = std::hypot(d.x(), d.y());
        normali[std::size_t(i)] = QPointF(-d.y(), d.x()) * (mezza / l);
    }
    // Half a turn of a round end about `o`, from o + n to o - n, bulging
    // along the direction that turns n into -n counterclockwise.
    const auto estremo = [&c](QPointF o, QPointF n) {
        constexpr int passi = 8;
        for (int k = 0; k <= passi; ++k) {
            const double a = k * pigreco / passi;
            c.append(o + n * std::cos(a) + QPointF(n.y(), -n.x()) * std::sin(a));
        }
    };
    // The offset of a join: where the two sides' offset lines meet (one
    // point a side, half the edges a bevel has for the rasteriser to
    // follow), or nothing where the turn is sharp (over 120 degrees) and that
    // point would lie far out: there the join is bevelled.
    const auto spigolo = [mezza](QPointF a, QPointF b) -> std::optional<QPointF> {
        const QPointF s = a + b;
        const double q = QPointF::dotProduct(s, s);
        if (q < mezza * mezza) return std::nullopt;
        return s * (2 * mezza * mezza / q);
    };
    // A join at `o` between offsets a (before) and b (after).
    const auto giunto = [&](QPointF o, QPointF a, QPointF b) {
        if (const auto m = spigolo(a, b)) {
            c.append(o + *m);
        } else {
            c.append(o + a);
            c.append(o + b);
        }
    };
    // One side forward, the other back.
    const qsizetype ultimo = p.size() - 1;
    c.append(p[0] + normali.front());
    for (qsizetype i = 1; i < ultimo; ++i) giunto(p[i], normali[std::size_t(i - 1)], normali[std::size_t(i)]);
    c.append(p[ultimo] + normali.back());
    estremo(p.back(), normali.back());
    for (qsizetype i = ultimo - 1; i > 0; --i) giunto(p[i], -normali[std::size_t(i)], -normali[std::size_t(i - 1)]);
    c.append(p[0] - normali.front());
    estremo(p.front(), -normali.front());
    return c;
}

QPolygonF semplificatratto(const QPolygonF& linea, double tolleranza)
{
    const qsizetype n = linea.size();
    if (n < 3 || !(tolleranza > 0)) return linea;
    const double t2 = tolleranza * tolleranza;
    // Squared distance of p from the segment a-b.
    const auto distanza2 = [](QPointF p, QPointF a, QPointF b) {
        const QPointF ab = b - a, ap = p - a;
        const double l2 = QPointF::dotProduct(ab, ab);
        double u = l2 > 0 ? QPointF::dotProduct(ap, ab) / l2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const QPointF d = ap - u * ab;
        return QPointF::dotProduct(d, d);
    };
    std::vector<char> tenuti(std::size_t(n), 0);
    tenuti.front() = tenuti.back() = 1;
    // Pieces still to look at, as pairs of kept points; a stack, not
    // recursion, for runs of any length.
    std::vector<std::pair<qsizetype, qsizetype>> pila{{0, n - 1}};
    while (!pila.empty()) {
        const auto [da, a] = pila.back();
        pila.pop_back();
        double peggiore = -1;
        qsizetype dove = -1;
        for (qsizetype i = da + 1; i < a; ++i) {
            const double d = distanza2(linea[i], linea[da], linea[a]);
            if (d > peggiore) {
                peggiore = d;
                dove = i;
            }
        }
        if (dove < 0 || peggiore <= t2) continue;
        tenuti[std::size_t(dove)] = 1;
        pila.push_back({da, dove});
        pila.push_back({dove, a});
    }
    QPolygonF r;
    r.reserve(std::count(tenuti.begin(), tenuti.end(), 1));
    for (qsizetype i = 0; i < n; ++i)
        if (tenuti[std::size_t(i)]) r.append(linea[i]);
    return r;
}

int unitagriglia(double dpi)
{
    if (!(dpi > 0)) return 1;
    const double minime = 25.4 / dpi / passogriglia - 1e-9;
    int migliore = 0;
    for (long long due = 1; due <= 1 << 20; due *= 2)
        for (long long k = due; k <= 1 << 20; k *= 5)
            if (k >= minime && (migliore == 0 || k < migliore)) migliore = int(k);
    return std::max(1, migliore);
}

Pennino::Pennino(Uscita& uscita, QPointF centro) : uscita_(uscita), centro_(centro) {}

bool Pennino::ammesso(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v)) {
            ++scartati_;
            return false;
        }
    }
    return true;
}

Penna Pennino::penna(int colore) const
{
    // Widths are points on paper, pixels on screen.
    return {qcolore(colore), larghezza_ * pixelperpunto_, Motivo(motivo_)};
}

void Pennino::impostastile(int stile)
{
    if (stile >= 4) {
        larghezza_ = stile - 3;
        motivo_ = 0;
    } else {
        motivo_ = stile < 0 ? 0 : stile;
    }
}

void Pennino::tracciasegmento(QPointF da, QPointF a, int stile, int colore)
{
    impostastile(stile);
    const QPointF d1 = dispositivo(da), d2 = dispositivo(a);
    if (!ammesso({d1.x(), d1.y(), d2.x(), d2.y()})) return;
    uscita_.segmento(d1, d2, penna(colore));
}

void Pennino::tracciatratto(const QPolygonF& punti, int stile, int colore)
{
    if (punti.size() < 2) return;
    impostastile(stile);
    dispositivo_.resize(punti.size());
    bool finiti = true;
    for (qsizetype i = 0; i < punti.size(); ++i) {
        const QPointF d = dispositivo(punti[i]);
        finiti = finiti && std::isfinite(d.x()) && std::isfinite(d.y());
        dispositivo_[i] = d;
    }
    if (motivo_ != 0 || !finiti) {
        for (qsizetype i = 1; i < punti.size(); ++i)
            tracciasegmento(punti[i - 1], punti[i], stile, colore);
        return;
    }
    uscita_.tratto(dispositivo_, penna(colore));
}

void Pennino::impostapenna(double larghezza)
{
    larghezza_ = larghezza;
    motivo_ = 0;
}

void Pennino::tracciaarco(const Arco& arco, int colore)
{
    if (!ammesso({arco.raggio, arco.inizio, arco.fine, centro_.x(), centro_.y()})) return;
    if (arco.raggio <= 0) return;
    uscita_.arco(centro_, arco, penna(colore));
}

QFont fontleggibile(const Uscita& uscita, QFont font, double minima)
{
    // The capitals grow with the size, not quite in proportion (hinting,
    // rounding): a few steps reach the least height.
    for (int i = 0; i < 4 && minima > 0; ++i) {
        const double capitali = uscita.metrica(font).capHeight();
        if (!(capitali > 0) || capitali >= minima)
            break;
        font.setPointSizeF(font.pointSizeF() * minima / capitali * (i == 0 ? 1 : 1.01));
    }
    return font;
}

void Pennino::impostacarattere(const Carattere& carattere, int colore)
{
    font_ = fontleggibile(uscita_, carattere.font(), capminima_);
    coloretesto_ = qcolore(colore);
}

void Pennino::ostacolo(QPointF da, QPointF a)
{
    const double larghezza = penna(0).larghezza;
    ostacoli_.push_back({(da + a) / 2, QSizeF(std::abs(a.x() - da.x()) + larghezza,
                                                std::abs(a.y() - da.y()) + larghezza)});
}

QSizeF Pennino::misura(const QString& testo) const
{
    const QFontMetricsF metrica = uscita_.metrica(font_);
    return {metrica.horizontalAdvance(testo), metrica.height()};
}

void scrivibase(Uscita& uscita, QPointF base, const QString& testo, const QFont& font, const QColor& colore,
                bool alone)
{
    if (alone) uscita.alone(base, testo, font);
    uscita.scritta(base, testo, font, colore);
}

void Pennino::scrivi(const QString& testo, QPointF altosinistra, const Etichetta& etichetta)
{
    if (!ammesso({altosinistra.x(), altosinistra.y()})) return;
    const QPointF base(altosinistra.x(), altosinistra.y() + uscita_.metrica(font_).ascent());
    if (aloni_ || separa_)
        sospesi_.push_back({base, testo, font_, coloretesto_, etichetta});
    else
        uscita_.scritta(base, testo, font_, coloretesto_);
}

void Pennino::scrivisospesi()
{
    std::vector<std::optional<QPointF>> centri(sospesi_.size());
    if (separa_) {
        std::vector<Etichetta> etichette;
        etichette.reserve(sospesi_.size());
        for (const Sospeso& s : sospesi_) etichette.push_back(s.etichetta);
        centri = collocaetichette(etichette, ostacoli_);
    } else {
        for (std::size_t i = 0; i < sospesi_.size(); ++i) centri[i] = sospesi_[i].etichetta.scatola.centro;
    }
    // A label moves as its box does (y up in the dial frame, down on the
    // device); one left out is not written.
    std::vector<Sospeso> scritti;
    scritti.reserve(sospesi_.size());
    for (std::size_t i = 0; i < sospesi_.size(); ++i) {
        if (!centri[i]) continue;
        Sospeso s = sospesi_[i];
        const QPointF d = *centri[i] - s.etichetta.scatola.centro;
        s.base += QPointF(d.x(), -d.y());
        scritti.push_back(std::move(s));
    }
    if (aloni_)
        for (const Sospeso& s : scritti) uscita_.alone(s.base, s.testo, s.font);
    for (const Sospeso& s : scritti) uscita_.scritta(s.base, s.testo, s.font, s.colore);
    sospesi_.clear();
}

namespace {

// The unit vector along `v`; nothing for a null vector.
QPointF unitario(QPointF v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 && std::isfinite(l) ? v / l : QPointF();
}

}  // namespace

void Pennino::scrivitesto(const QString& testo, QPointF da, QPointF a, bool fissa)
{
    if (testo.isEmpty()) return;
    if (da == a) {
        scrivicentrato(testo, a);
        return;
    }
    const QSizeF m = misura(testo);
    const QSizeF scatola(m.width() * (1 + marginex), m.height() * (1 + marginey));
    const QPointF c = centroetichetta(scatola, da, a);
    // Written from the top left of the enlarged box; kept apart by the box
    // the text itself covers there (the margins only set it off its line).
    const QPointF testocentro(c.x() - (scatola.width() - m.width()) / 2, c.y() + (scatola.height() - m.height()) / 2);
    scrivi(testo, dispositivo(c) - QPointF(scatola.width() / 2, scatola.height() / 2),
           {{testocentro, m}, fissa ? QPointF() : unitario(a - da)});
}

void Pennino::scrivicentrato(const QString& testo, QPointF punto)
{
    if (testo.isEmpty()) return;
    const QSizeF m = misura(testo);
    scrivi(testo, dispositivo(punto) - QPointF(m.width() / 2, m.height() / 2), {{punto, m}, unitario(punto)});
}

QString Pennino::testoora(int minuti, bool secondaria, const NumeriOre& numeri)
{
    const TestoOra r = calcolatestoora(minuti, secondaria, numeri);
    if (r.colore >= 0) coloretesto_ = qcolore(r.colore);
    return r.testo;
}

}  // namespace tavo
