#include "drawing/curve.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "drawing/primitive.h"
#include "resources/testi.h"

namespace tavo {

using namespace std::chrono;

OrarioLinee orariolinee(const Ore& ore, int frequenzaprincipale, int frequenzasecondaria)
{
    OrarioLinee o{ore.inizio, ore.fine, 60};
    switch (frequenzaprincipale) {
    case 0: o = {720, 720, 1}; break;
    case 2: o.passo = 120; break;
    default: break;
    }
    static constexpr int passisecondari[] = {0, 30, 15, 10, 5, 1};
    if (frequenzasecondaria >= 1 && frequenzasecondaria <= 5) o.passo = passisecondari[frequenzasecondaria];
    return o;
}

int numerolinee(const OrarioLinee& o) { return o.fine < o.inizio ? 0 : (o.fine - o.inizio) / o.passo + 1; }

namespace {

// Collects segments into runs: a segment that starts where the last one
// ended continues its run.
class Raccolta {
public:
    explicit Raccolta(Tratti& tratti, std::vector<double>* fusi = nullptr) : tratti_(tratti), fusi_(fusi) {}
    // `fuso`: the offset of the run, kept when a list of offsets was given.
    void aggiungi(QPointF da, QPointF a, double fuso = 0)
    {
        if (!aperto_) {
            tratti_.push_back(QPolygonF{da});
            if (fusi_) fusi_->push_back(fuso);
        }
        tratti_.back().append(a);
        aperto_ = true;
    }
    void interrompi() { aperto_ = false; }

private:
    Tratti& tratti_;
    std::vector<double>* fusi_;
    bool aperto_ = false;
};

}  // namespace

namespace {

// Shortest turn between two polar angles, radians, 0..pi.
double svolta(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 2 * pigreco);
    return d > pigreco ? 2 * pigreco - d : d;
}

// The points of an hour line between two days where its shadow turns more
// than `passomassimo`: the sun at the same clock time on fractions of the day
// between them (its elements move on, the clock stays), halving the interval
// until every step turns less. Where the turn does not shrink however short
// the interval, the sun passes through the zenith (no shadow direction): the
// run ends there and a new one starts.
class Raffinamento {
public:
    Raffinamento(const Quadrante& q, double orologio, Raccolta& raccolta)
        : q_(q), orologio_(orologio), raccolta_(raccolta)
    {
    }

    // The segment from day d0 (point p0, azimuth a0) to the next day (p1,
    // a1), both on the clock offset `fuso`.
    void aggiungi(double d0, QPointF p0, double a0, QPointF p1, double a1, double fuso)
    {
        fuso_ = fuso;
        if (svolta(angolopolare(a0), angolopolare(a1)) <= passomassimo) {
            raccolta_.aggiungi(p0, p1, fuso_);
            return;
        }
        dividi({d0, a0, p0}, {d0 + 1, a1, p1}, 0);
    }

    static constexpr double passomassimo = pigreco / 180;  // one degree
    static constexpr int profonditamassima = 40;          // halvings: 1e-12 of a day

private:
    struct Punto {
        double giorno, azimut;
        QPointF p;
    };

    Punto sole(double giorno) const
    {
        const Istante istante = q_.istante(giorno, orologio_);
        Sole s{};
        calcolaazimut(q_.luogo, q_.ciclo.inizio, std::span(&istante, 1), std::span(&s, 1));
        return {giorno, s.azimut, q_.punto(giorno, s.azimut)};
    }

    void dividi(const Punto& a, const Punto& b, int profondita)
    {
        if (svolta(angolopolare(a.azimut), angolopolare(b.azimut)) <= passomassimo) {
            raccolta_.aggiungi(a.p, b.p, fuso_);
            return;
        }
        if (profondita == profonditamassima) {
            raccolta_.interrompi();
            return;
        }
        const Punto m = sole((a.giorno + b.giorno) / 2);
        dividi(a, m, profondita + 1);
        dividi(m, b, profondita + 1);
    }

    const Quadrante& q_;
    double orologio_;
    double fuso_ = 0;
    Raccolta& raccolta_;
};

}  // namespace

CurvaOraria calcolacurvaoraria(const Quadrante& q, int minuti, bool limitatempo)
{
    CurvaOraria c;
    const double orologio = minuti / 60.0;
    const std::size_t n = std::size_t(q.ciclo.giorni) + 1;
    std::vector<Istante> istanti(n);
    for (std::size_t d = 0; d < n; ++d) istanti[d] = q.istante(double(d), orologio);
    std::vector<Sole> soli(n);
    std::unique_ptr<bool[]> alti(new bool[n]);
    calcolaazimut(q.luogo, q.ciclo.inizio, istanti, soli, std::span<bool>(alti.get(), n));

    Raccolta raccolta(c.tratti, &c.fusi);
    Raffinamento raffinamento(q, orologio, raccolta);
    QPointF p0 = q.punto(0, soli[0].azimut);
    bool aperti = false;  // the ends of this offset's stretch have begun
    for (std::size_t d = 1; d < n; ++d) {
        const Sole& s = soli[d];
        const QPointF p1 = q.punto(double(d), s.azimut);
        // A change of offset starts a new stretch: its line and its ends
        // begin on this day.
        const double scarto = q.scarto(double(d));
        const bool cambio = scarto != q.scarto(double(d - 1));
        if (cambio) {
            raccolta.interrompi();
            aperti = false;
        }
        bool tracciato = false;
        if (alti[d]) {
            tracciato = !cambio && (!limitatempo || (s.tempovero >= 0 && s.tempovero <= 24));
            if (!aperti) c.estremi.push_back({cambio ? p1 : p0, p1});
            aperti = true;
            c.visibile = true;
            c.estremi.back().ultimo = p1;
        }
        if (tracciato)
            raffinamento.aggiungi(double(d - 1), p0, soli[d - 1].azimut, p1, s.azimut, q.luogo.fuso + scarto);
        else
            raccolta.interrompi();
        p0 = p1;
    }
    return c;
}

namespace {

// Arcs of one circle in order of their start, those that touch end to start
// made one. (Neighbouring pieces share the very angle that parts them.)
void unisciarchi(std::vector<Arco>& archi)
{
    std::sort(archi.begin(), archi.end(), [](const Arco& a, const Arco& b) { return a.inizio < b.inizio; });
    std::vector<Arco> uniti;
    for (const Arco& a : archi) {
        if (!uniti.empty() && uniti.back().fine == a.inizio)
            uniti.back().fine = a.fine;
        else
            uniti.push_back(a);
    }
    archi = std::move(uniti);
}

// Arcs between two polar angles: the short way, or around 0 when the two lie
// more than half a turn apart.
void aggiungiarchi(std::vector<Arco>& archi, double raggio, double a, double b)
{
    const double basso = std::min(a, b);
    const double alto = std::max(a, b);
    if (alto - basso <= pigreco) {
        archi.push_back({raggio, basso, alto});
    } else {
        archi.push_back({raggio, alto, 2 * pigreco});
        archi.push_back({raggio, 0, basso});
    }
}

}  // namespace

Tracce calcolacurvadiurna(const Quadrante& q, int segno, const Ore& ore, bool inclusivo)
{
    Tracce t;
    Raccolta raccolta(t.linee);
    double tc = 12.0 + 6.0 * segno;
    double tm = tc - q.k;
    double a0 = calcolaalbatramonto(q.luogo, q.ciclo.inizio, 0, segno, q.k, tc, tm).azimut;
    QPointF p0 = q.punto(0, a0);
    const double inizio = ore.inizio / 60.0;
    const double fine = ore.fine / 60.0;
    bool dentroprima = false;
    for (int d = 1; d <= q.ciclo.giorni; ++d) {
        // Each day's iteration starts from the previous day's event.
        const double a1 = calcolaalbatramonto(q.luogo, q.ciclo.inizio, d, segno, q.k, tc, tm).azimut;
        const QPointF p1 = q.punto(d, a1);
        const double tp = angolopolare(a0);
        const double th = angolopolare(a1);
        const double alto = std::max(tp, th);
        const double basso = std::min(tp, th);
        // The event's time on that day's clock.
        const double orologio = tc + q.scarto(d);
        const bool dentro = segno < 0 ? (inclusivo ? orologio >= inizio : orologio > inizio)
                                      : (inclusivo ? orologio <= fine : orologio < fine);
        if (dentroprima || dentro) {
            dentroprima = dentro;
            const double r = q.raggio(d);
            if (segno > 0 && alto - basso > pigreco) {
                raccolta.interrompi();
                t.archi.push_back({r, alto, 2 * pigreco});
                t.archi.push_back({r, 0, basso});
            } else {
                raccolta.aggiungi(p0, p1);
                if (alto - basso > 1e-7) t.archi.push_back({r, basso, alto});
            }
        } else {
            raccolta.interrompi();
        }
        p0 = p1;
        a0 = a1;
    }
    return t;
}

int passomesi(int frequenzaprincipale)
{
    static constexpr int passi[] = {6, 4, 3, 2, 1};
    return passi[std::clamp(frequenzaprincipale, 0, 4)];
}

int passogiorni(int frequenzaintermedia)
{
    static constexpr int passi[] = {32, 15, 10, 5, 1};
    return passi[std::clamp(frequenzaintermedia, 0, 4)];
}

std::vector<int> giornicerchi(const Ciclo& c, int i, int passo)
{
    std::vector<int> giorni;
    const int margine = (passo == 1 || i == 12) ? 0 : 3;
    for (int d = c.iniziomese[std::size_t(i)]; c.inmese(d + margine, i); d += passo)
        giorni.push_back(d);
    return giorni;
}

std::vector<Arco> archigiorno(const Quadrante& q, int giorno, const Ore& ore)
{
    std::vector<Arco> archi;
    const auto istante = [&](int u) { return q.istante(giorno, u / 60.0); };
    const auto azimut = [&](int u) {
        const Istante x = istante(u);
        return calcolaazimut(q.luogo, q.ciclo.inizio, giorno, x.tc, x.tm);
    };

    Istante seme = istante(ore.inizio);
    double tc = seme.tc;
    double tm = seme.tm;
    const Sole s1 = azimut(ore.inizio);
    double t1 = s1.tempovero;
    double a1 = s1.azimut;
    const Sole alba = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, -1, q.k, tc, tm);
    if (t1 < alba.tempovero) {
        t1 = alba.tempovero;
        a1 = alba.azimut;
    }

    seme = istante(ore.fine);
    tc = seme.tc;
    tm = seme.tm;
    const Sole s2 = azimut(ore.fine);
    double t2 = s2.tempovero;
    double a2 = s2.azimut;
    const Sole tramonto = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, +1, q.k, tc, tm);
    if (t2 > tramonto.tempovero) {
        t2 = tramonto.tempovero;
        a2 = tramonto.azimut;
    }
    if (!(t1 < t2)) return archi;

    // The ten-minute instants the pieces need, in one batch: apparent time
    // grows with the clock, so they end at the first instant whose apparent
    // time passes t2 (its clock time estimated from the equation of time at
    // t2, with a margin). An instant beyond the batch is computed on its own.
    const double orologiofine = (t2 - tramonto.equazionetempo + q.k + q.scarto(giorno)) * 60.0;
    const int pezzi = std::clamp(int(std::ceil((orologiofine - ore.inizio) / 10.0)) + 2, 1, 48 * 6);
    std::vector<Istante> istanti(std::size_t(pezzi), Istante{});
    for (int j = 1; j <= pezzi; ++j) istanti[std::size_t(j - 1)] = istante(ore.inizio + 10 * j);
    std::vector<Sole> soli(istanti.size());
    calcolaazimut(q.luogo, q.ciclo.inizio, istanti, soli);

    const double r = q.raggio(giorno);
    // Ten-minute pieces; the bound only stops a pathological day.
    const int limite = ore.inizio + 60 * 48;
    int u = ore.inizio;
    while (t1 < t2) {
        Sole s{};
        do {
            u += 10;
            const int j = (u - ore.inizio) / 10;
            s = j <= pezzi ? soli[std::size_t(j - 1)] : azimut(u);
        } while (s.tempovero <= t1 && u < limite);
        if (s.tempovero <= t1) break;
        const double a = s.tempovero > t2 ? a2 : s.azimut;
        aggiungiarchi(archi, r, angolopolare(a), angolopolare(a1));
        t1 = s.tempovero;
        a1 = a;
    }
    unisciarchi(archi);
    return archi;
}

std::vector<EtichettaMese> etichettemesi(const Ciclo& c, int partenza)
{
    std::vector<EtichettaMese> etichette;
    int n = std::clamp(partenza, 0, 11) + 1;
    for (int d = 1; d <= c.giorni; ++d) {
        const year_month_day data = c.data(d);
        const bool febbraio = data.month() == February;
        if ((data.day() == day{15} && !febbraio) || (data.day() == day{14} && febbraio)) {
            etichette.push_back({d, n});
            n = n % 12 + 1;
        }
    }
    return etichette;
}

QString testomese(int stile, int mese)
{
    switch (stile) {
    case 1: return testo(333).mid(mese - 1, 1);
    case 2: return QString::number(mese);
    case 3: return romano(mese, false);
    default: return {};
    }
}

}  // namespace tavo
