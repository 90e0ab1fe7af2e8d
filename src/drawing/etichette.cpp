#include "drawing/etichette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace tavo {

namespace {

// Overlaps shallower than this fraction of the smaller box count as touching.
constexpr double tocco = 1e-9;

// The open interval of one coordinate's overlap as a box slides: the slides s
// for which |c + s u - o| < m; all of them or none when u is 0.
struct Intervallo {
    double da = -std::numeric_limits<double>::infinity();
    double a = std::numeric_limits<double>::infinity();
    bool vuoto() const { return !(da < a); }
};

Intervallo asse(double c, double u, double o, double m)
{
    if (u == 0)
        return std::abs(c - o) < m ? Intervallo{} : Intervallo{0, 0};
    const double s1 = (o - m - c) / u, s2 = (o + m - c) / u;
    return {std::min(s1, s2), std::max(s1, s2)};
}

// The slides of `e` along its line for which it overlaps `o`.
Intervallo vietato(const Etichetta& e, const Scatola& o)
{
    const QSizeF& m = e.scatola.misura;
    const double margine = tocco * std::min({m.width(), m.height(), o.misura.width(), o.misura.height()});
    const Intervallo x = asse(e.scatola.centro.x(), e.direzione.x(), o.centro.x(),
                              (m.width() + o.misura.width()) / 2 - margine);
    const Intervallo y = asse(e.scatola.centro.y(), e.direzione.y(), o.centro.y(),
                              (m.height() + o.misura.height()) / 2 - margine);
    return {std::max(x.da, y.da), std::min(x.a, y.a)};
}

// Whether a label sliding along `direzione` runs beside the line `o` (a thin
// box, along its longer side): within 15 degrees of it.
bool parallela(QPointF direzione, const Scatola& o)
{
    const bool verticale = o.misura.height() > o.misura.width();
    return std::abs(verticale ? direzione.y() : direzione.x()) > std::cos(15 * std::numbers::pi / 180);
}

// The least slide, within `limite` either way, that lies in none of the
// forbidden intervals: no slide at all, or an end of one of them; outward
// first between two alike.
std::optional<double> minimoscostamento(const std::vector<Intervallo>& a, const std::vector<Intervallo>& b,
                                        double limite)
{
    std::vector<double> candidati{0};
    for (const auto* vietati : {&a, &b})
        for (const Intervallo& v : *vietati)
            for (const double s : {v.da, v.a})
                if (std::abs(s) <= limite)
                    candidati.push_back(s);
    std::sort(candidati.begin(), candidati.end(), [](double x, double y) {
        return std::abs(x) != std::abs(y) ? std::abs(x) < std::abs(y) : x > y;
    });
    const auto dentro = [](double s) { return [s](const Intervallo& v) { return v.da < s && s < v.a; }; };
    for (const double s : candidati)
        if (std::none_of(a.begin(), a.end(), dentro(s)) && std::none_of(b.begin(), b.end(), dentro(s)))
            return s;
    return std::nullopt;
}

}  // namespace

bool sovrapposte(const Scatola& a, const Scatola& b)
{
    const double margine = tocco * std::min({a.misura.width(), a.misura.height(), b.misura.width(), b.misura.height()});
    return std::abs(a.centro.x() - b.centro.x()) < (a.misura.width() + b.misura.width()) / 2 - margine
           && std::abs(a.centro.y() - b.centro.y()) < (a.misura.height() + b.misura.height()) / 2 - margine;
}

std::vector<std::optional<QPointF>> collocaetichette(std::span<const Etichetta> etichette,
                                                     std::span<const Scatola> ostacoli)
{
    const std::size_t n = etichette.size();
    std::vector<std::optional<QPointF>> centri(n);
    // What the labels that must move keep clear of: the labels placed so far
    // (the fixed ones and those that overlap nothing first), and the lines.
    std::vector<Scatola> occupate;
    std::vector<bool> libera(n, true);
    for (std::size_t i = 0; i < n; ++i) {
        const Scatola& a = etichette[i].scatola;
        if (etichette[i].fissa())
            continue;
        const auto copre = [&a](const Scatola& b) { return sovrapposte(a, b); };
        libera[i] = std::none_of(ostacoli.begin(), ostacoli.end(), copre);
        for (std::size_t j = 0; j < n && libera[i]; ++j)
            libera[i] = j == i || !copre(etichette[j].scatola);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (libera[i]) {
            centri[i] = etichette[i].scatola.centro;
            occupate.push_back(etichette[i].scatola);
        }
    }

    for (std::size_t i = 0; i < n; ++i) {
        if (libera[i])
            continue;
        const Etichetta& e = etichette[i];
        std::vector<Intervallo> vietati, accanto;  // labels and lines across its own; lines beside it
        for (const Scatola& o : occupate)
            if (const Intervallo v = vietato(e, o); !v.vuoto())
                vietati.push_back(v);
        for (const Scatola& o : ostacoli)
            if (const Intervallo v = vietato(e, o); !v.vuoto())
                (parallela(e.direzione, o) ? accanto : vietati).push_back(v);
        const double limite = scostamentomassimo * e.scatola.misura.height();
        std::optional<double> scelto = minimoscostamento(vietati, accanto, limite);
        if (!scelto)
            scelto = minimoscostamento(vietati, {}, limite);
        if (scelto) {
            const Scatola spostata{e.scatola.centro + *scelto * e.direzione, e.scatola.misura};
            centri[i] = spostata.centro;
            occupate.push_back(spostata);
        }
    }
    return centri;
}

}  // namespace tavo
