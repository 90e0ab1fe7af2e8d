/*
 * Implements the dial geometry declared alongside it. `calcolaciclo` fixes the cycle's start date,
 * day count and month starts; `Quadrante::raggio` maps a day offset linearly between the inner and
 * outer circles, and `puntoombra` turns an azimuth into a shadow point at that radius.
 * `scartizona` fills the per-day offsets that `Quadrante::scarto` reads, and `istante` subtracts
 * that offset and then k to reach mean time. `limitigiorno` feeds `calcolaestensione`, whose depth
 * sizes the layout in `impagina`; the letter, tick and scale-arc helpers then place the frame
 * around it.
 */
#include "drawing/geometria.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace tavo {

using namespace std::chrono;

// The offset is added to the start date, so giorno 31 from 1 January gives 1 February.
year_month_day Ciclo::data(int giorno) const { return year_month_day{sys_days{inizio} + days{giorno}}; }

bool Ciclo::inmese(int giorno, int i) const
{
    const year_month_day d = data(giorno);
    // This compares the stored year-month rather than the offset range, so month start 12, stored
    // as the month before, counts in that earlier month.
    return d.year() / d.month() == mese[std::size_t(i)];
}

Ciclo calcolaciclo(year_month_day oggi, int partenza)
{
    Ciclo c;
    // Out-of-range start months are clamped, so -3 gives January and 14 gives December.
    const year_month primo = oggi.year() / month(unsigned(std::clamp(partenza, 0, 11) + 1));
    c.inizio = primo / 1;
    // The year that holds most of the cycle when it starts in March or later.
    const year anno = oggi.month() >= March ? oggi.year() + years{1} : oggi.year();
    // A leap `anno` gives 366 days.
    c.giorni = anno.is_leap() ? 366 : 365;
    for (int i = 0; i <= 12; ++i) {
        year_month m = primo + months{i};
        int d = int((sys_days{m / 1} - sys_days{c.inizio}).count());
        // Only i = 12 can exceed 360 days. For a January start in a common year, January of the
        // next year is 365 days on, so it becomes day 364 in December.
        if (d > 360) {  // month start 12: the last day of the cycle
            d -= 1;
            m -= months{1};
        }
        c.iniziomese[std::size_t(i)] = d;
        c.mese[std::size_t(i)] = m;
    }
    return c;
}

double correzionelongitudine(const Luogo& luogo)
{
    const double k = luogo.fuso - luogo.longitudine / 15.0;
    // Example: zone +12 at 176 W gives k = 12 + 11.73 = 23.73; round(23.73/24) = 1, so k becomes
    // -0.27.
    return std::abs(k) <= 12 ? k : k - 24 * std::round(k / 24);
}

// An end hour of 0 maps to 1500 minutes, which is 25 h.
Ore minutiore(int orai, int oraf) { return {60 * orai, oraf == 0 ? 1500 : 60 * oraf}; }

double angolopolare(double azimut)
{
    // The South (azimuth 0) maps to pi/2, straight up. Only one turn is added, so -pi becomes
    // 3pi/2.
    double a = pigreco / 2 + azimut;
    if (a < 0) a += 2 * pigreco;
    return a;
}

double Quadrante::raggio(double giorno) const
{
    // Example: radii 20 and 100 over 365 days give a step of about 0.219 per day, so day 100 lies
    // at about 41.9 when counted from the inner circle.
    const double passo = (esterno - interno) / ciclo.giorni;
    return dallinterno ? interno + giorno * passo : esterno - giorno * passo;
}

CubicheArco cubichearco(QPointF centro, const Arco& arco)
{
    const double r = arco.raggio;
    const double ampiezza = arco.fine - arco.inizio;
    // Each piece spans at most pi/8; a 90-degree arc splits into 4 pieces of 22.5 degrees.
    const int quanti = std::max(1, int(std::ceil(std::abs(ampiezza) / (pigreco / 8))));
    const double passo = ampiezza / quanti;
    const double k = 4.0 / 3.0 * std::tan(passo / 4) * r;
    // The point and the unit tangent (the way the angle grows) at angle a.
    const auto punto = [&](double a) { return QPointF(centro.x() + r * std::cos(a), centro.y() - r * std::sin(a)); };
    const auto tangente = [](double a) { return QPointF(-std::sin(a), -std::cos(a)); };
    CubicheArco c;
    c.inizio = punto(arco.inizio);
    c.pezzi.reserve(std::size_t(quanti));
    for (int i = 0; i < quanti; ++i) {
        const double a0 = arco.inizio + i * passo;
        // The last piece ends on `arco.fine` itself, so accumulated rounding cannot leave a gap at
        // the arc's end.
        const double a1 = i + 1 == quanti ? arco.fine : arco.inizio + (i + 1) * passo;
        c.pezzi.push_back({punto(a0) + k * tangente(a0), punto(a1) - k * tangente(a1), punto(a1)});
    }
    return c;
}

// Azimuth 0 puts the shadow at (0, r), and a positive (eastern) azimuth moves it to negative x.
QPointF puntoombra(double raggio, double azimut) { return {-raggio * std::sin(azimut), raggio * std::cos(azimut)}; }

QPointF Quadrante::punto(double giorno, double azimut) const { return puntoombra(raggio(giorno), azimut); }

double Quadrante::scarto(double giorno) const
{
    if (legale.empty())
        return 0;
    // Flooring makes a fraction count as its own day; days outside 0..N take the nearest stored
    // day.
    const double d = std::clamp(std::floor(giorno), 0.0, double(legale.size() - 1));
    return legale[std::size_t(d)];
}

Istante Quadrante::istante(double giorno, double orologio) const
{
    const double tc = orologio - scarto(giorno);
    // The clock time of the dial's zone comes first, then mean time, which lies k hours behind it.
    return {giorno, tc, tc - k};
}

std::vector<double> scartizona(const QTimeZone& zona, const Ciclo& ciclo, double fuso)
{
    std::vector<double> scarti;
    if (!zona.isValid())
        return scarti;
    // There is one entry per day 0..N, so N + 1 in all, matching what `scarto` indexes.
    scarti.reserve(std::size_t(ciclo.giorni) + 1);
    for (int d = 0; d <= ciclo.giorni; ++d) {
        const year_month_day data = ciclo.data(d);
        const QDate giorno(int(data.year()), int(unsigned(data.month())), int(unsigned(data.day())));
        const QDateTime mezzogiorno(giorno, QTime(12, 0), zona);
        // Example: a zone at UTC+2 in summer with `fuso` 1 stores 1.
        scarti.push_back(mezzogiorno.offsetFromUtc() / 3600.0 - fuso);
    }
    return scarti;
}

Limiti limitigiorno(const Quadrante& q, int giorno, const Ore& ore)
{
    const bool nord = q.luogo.latitudine >= 0;
    Limiti l;

    // Minutes become clock hours, so 90 gives 1.5.
    Istante x = q.istante(giorno, ore.inizio / 60.0);
    double tc = x.tc, tm = x.tm;
    const double aa = calcolaazimut(q.luogo, q.ciclo.inizio, giorno, tc, tm).azimut;
    const double ar = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, -1, q.k, tc, tm).azimut;
    // In the north the smaller azimuth wins. In the south the sunrise azimuth wins only when the
    // start-hour shadow is at or east of the South and sunrise lies no further west.
    if (nord)
        l.primo = ar <= aa ? ar : aa;
    else
        l.primo = (aa >= 0 && ar >= aa) ? ar : aa;

    x = q.istante(giorno, ore.fine / 60.0);
    tc = x.tc;
    tm = x.tm;
    const double ab = calcolaazimut(q.luogo, q.ciclo.inizio, giorno, tc, tm).azimut;
    const double at = calcolaalbatramonto(q.luogo, q.ciclo.inizio, giorno, +1, q.k, tc, tm).azimut;
    if (nord)
        l.ultimo = at >= ab ? at : ab;
    else
        l.ultimo = (ab <= 0 && at <= ab) ? at : ab;
    return l;
}

Estensione calcolaestensione(int scelta, const Quadrante& percento, const Ore& ore)
{
    const double lat = percento.luogo.latitudine;
    const bool nord = lat >= 0;
    if (scelta == 0)
        return nord ? Estensione{pigreco, pigreco, 100} : Estensione{0, 0, 100};

    Estensione e{pigreco / 2, pigreco / 2, 0};
    // Only the 13 month starts are sampled.
    for (int i = 0; i <= 12; ++i) {
        const int d = percento.ciclo.iniziomese[std::size_t(i)];
        const Limiti l = limitigiorno(percento, d, ore);
        double rho = percento.raggio(d);
        // The radius is negated in the north, so shadows past a quarter turn (negative cosine)
        // give positive depth.
        if (lat > 0) rho = -rho;
        e.profondita = std::max({e.profondita, rho * std::cos(std::abs(l.primo)), rho * std::cos(std::abs(l.ultimo))});
        if ((nord && l.primo > e.sinistra) || (!nord && 0 < l.primo && l.primo < e.sinistra))
            e.sinistra = l.primo;
        if ((nord && -l.ultimo > e.destra) || (!nord && 0 < -l.ultimo && -l.ultimo < e.destra))
            e.destra = -l.ultimo;
    }

    if (scelta == 1) {
        // Example: in the north, a widest extent of 2pi/3 gives a depth of -100 cos(2pi/3) = 50.
        e.profondita = nord ? -100 * std::cos(std::max(e.sinistra, e.destra))
                            : 100 * std::cos(std::min(e.sinistra, e.destra));
    } else {
        // Example: a depth of 50 gives asin(0.5) = pi/6, so northern extents of 2pi/3.
        const double p = std::clamp(e.profondita, 0.0, 100.0);
        const double a = std::asin(p / 100.0);
        e.sinistra = e.destra = nord ? pigreco / 2 + a : pigreco / 2 - a;
    }
    return e;
}

Impaginazione impagina(double f, const QRectF& utile, bool nord, bool centrax, bool centray)
{
    Impaginazione im;
    const double wu = utile.width();
    const double hu = utile.height();
    // Example: f = 0.5 in a 200 by 200 area: 150 < 200, so the width governs, giving R = 100 and a
    // height of 150.
    if ((1 + f) * wu / 2 < hu) {
        im.larghezza = wu;
        im.altezza = (1 + f) * wu / 2;
        im.raggio = wu / 2;
    } else {
        im.larghezza = 2 * hu / (1 + f);
        im.altezza = hu;
        im.raggio = hu / (1 + f);
    }
    double cx = utile.left() + im.raggio;
    // Sits R below the top in the north and f R below it in the south.
    double cy = nord ? utile.top() + im.raggio : utile.top() + im.raggio * f;
    if (centrax) cx = utile.left() + wu / 2;
    if (centray) cy += (hu - im.altezza) / 2;
    im.centro = {cx, cy};
    return im;
}

LettereNord letterenord(int tipogon, bool nord)
{
    constexpr int n = 247, s = 248;
    const bool declinazione = tipogon == 3;
    // Type 3 swaps which of the two letters is the North one for a given hemisphere.
    const int lettera = (declinazione != nord) ? n : s;
    return {lettera, lettera == n ? s : n};
}

LettereNord letterelaterali(int tipogon)
{
    constexpr int e = 249, w = 250;
    return tipogon == 3 ? LettereNord{e, w} : LettereNord{w, e};
}

double finelineanord(double raggio, double altezzalettera, bool nord)
{
    const double y = 0.98 * raggio - altezzalettera;
    return nord ? y : -y;
}

bool lineaopposta(const Estensione& e)
{
    return e.sinistra >= pigreco - 0.001 || e.destra >= pigreco - 0.001;
}

std::array<Tacca, 181> tacchescala(int tipogon)
{
    std::array<Tacca, 181> tacche{};
    for (int g = 0; g <= 180; ++g) {
        Tacca& t = tacche[std::size_t(g)];
        t.grado = g;
        // Every 5 degrees gets style 5. Every 10 degrees gets a longer tick and a number, except
        // 0, 90 and 180; type 1 counts down from 180.
        if (g % 5 == 0) t.stile = 5;
        if (g % 10 == 0) {
            t.fattore = 0.98;
            const int numero = tipogon == 1 ? 180 - g : g;
            if (numero != 0 && numero != 90 && numero != 180) t.numero = numero;
        }
    }
    return tacche;
}

bool taccadestra(const Tacca& t, const Estensione& e, bool nord)
{
    const double alfa = t.grado * pigreco / 180.0;
    return nord ? alfa <= e.destra + 0.0001 : alfa >= e.destra + 0.0001;
}

bool taccasinistra(const Tacca& t, const Estensione& e, bool nord)
{
    const double alfa = t.grado * pigreco / 180.0;
    return nord ? alfa <= e.sinistra + 0.0001 : alfa >= e.sinistra;
}

std::vector<Arco> archiscala(const Estensione& e, bool nord, double raggio)
{
    if (nord) {
        // From the right extent counterclockwise over the top to the left one.
        const double inizio = pigreco / 2 - e.destra;
        // Both extents at pi/2 give the arc from 0 to pi.
        return {{raggio, inizio, inizio + e.sinistra + e.destra}};
    }
    // The scale crosses polar angle 0 in the south, and arcs need fine >= inizio, so it is split
    // into a piece ending at 2pi and a piece starting at 0.
    std::vector<Arco> archi{{raggio, pigreco / 2 + e.sinistra, 2 * pigreco}};
    if (e.destra < pigreco / 2) archi.push_back({raggio, 0, pigreco / 2 - e.destra});
    return archi;
}

}  // namespace tavo
