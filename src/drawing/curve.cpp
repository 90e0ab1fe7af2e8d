#include "drawing/curve.h"

#include <algorithm>
#include <cmath>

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

CurvaOraria calcolacurvaoraria(const Quadrante& q, int minuti, bool limitatempo)
{
    CurvaOraria c;
    const double tc = minuti / 60.0;
    const double tm = tc - q.k;
    QPointF p0 = q.punto(0, calcolaazimut(q.luogo, q.ciclo.inizio, 0, tc, tm).azimut);
    for (int d = 1; d <= q.ciclo.giorni; ++d) {
        const Sole s = calcolaazimut(q.luogo, q.ciclo.inizio, d, tc, tm);
        const QPointF p1 = q.punto(d, s.azimut);
        if (solealto(q.luogo.latitudine, s)) {
            if (!limitatempo || (s.tempovero >= 0 && s.tempovero <= 24)) c.segmenti.emplace_back(p0, p1);
            if (!c.visibile) c.primo = p0;
            c.visibile = true;
            c.ultimo = p1;
        }
        p0 = p1;
    }
    return c;
}

namespace {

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
        const bool dentro = segno < 0 ? (inclusivo ? tc >= inizio : tc > inizio)
                                      : (inclusivo ? tc <= fine : tc < fine);
        if (dentroprima || dentro) {
            dentroprima = dentro;
            const double r = q.raggio(d);
            if (segno > 0 && alto - basso > pigreco) {
                t.archi.push_back({r, alto, 2 * pigreco});
                t.archi.push_back({r, 0, basso});
            } else {
                t.linee.emplace_back(p0, p1);
                if (alto - basso > 1e-7) t.archi.push_back({r, basso, alto});
            }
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
    const auto azimut = [&](double tc) { return calcolaazimut(q.luogo, q.ciclo.inizio, giorno, tc, tc - q.k); };

    double tc = ore.inizio / 60.0;
    double tm = tc - q.k;
    const Sole s1 = azimut(tc);
    double t1 = s1.tempovero;
    double a1 = s1.azimut;
    const Sole alba = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, -1, q.k, tc, tm);
    if (t1 < alba.tempovero) {
        t1 = alba.tempovero;
        a1 = alba.azimut;
    }

    tc = ore.fine / 60.0;
    tm = tc - q.k;
    const Sole s2 = azimut(tc);
    double t2 = s2.tempovero;
    double a2 = s2.azimut;
    const Sole tramonto = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, +1, q.k, tc, tm);
    if (t2 > tramonto.tempovero) {
        t2 = tramonto.tempovero;
        a2 = tramonto.azimut;
    }

    const double r = q.raggio(giorno);
    // Ten-minute pieces; the bound only stops a pathological day.
    const int limite = ore.inizio + 60 * 48;
    int u = ore.inizio;
    while (t1 < t2) {
        Sole s{};
        do {
            u += 10;
            s = azimut(u / 60.0);
        } while (s.tempovero <= t1 && u < limite);
        if (s.tempovero <= t1) break;
        const double a = s.tempovero > t2 ? a2 : s.azimut;
        aggiungiarchi(archi, r, angolopolare(a), angolopolare(a1));
        t1 = s.tempovero;
        a1 = a;
    }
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
