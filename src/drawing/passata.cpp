/*
 * Draws a whole dial in one pass over an output. disegna takes a process-wide turn, saves the
 * painter if there is one, reads every setting once into Valori and runs Passata::esegui. esegui
 * fills the background, builds the quadrant and lays it out, draws the North line and the scale,
 * then hands the hour curves, the two daytime curves and the date-circle arcs to Lavori. The
 * drawing steps wait for each result by the index it was queued under, so the drawing follows the
 * queue's order. Controllo reports progress and decides, at each check point, whether that surface
 * lets events run or a cancel be seen.
 */
#include "drawing/passata.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <cmath>

#include "drawing/curve.h"
#include "drawing/geometria.h"
#include "drawing/lavori.h"
#include "drawing/pittura.h"
#include "drawing/primitive.h"
#include "resources/testi.h"
#include "settings/zona.h"

namespace tavo {
namespace {

// The settings of one pass, read once before any loop.
struct Valori {
    Luogo luogo{};
    QString zona;  // an IANA name, empty for none
    double margini[4] = {0, 0, 0, 0};  // mm: top, bottom, right, left
    double foglio[2] = {0, 0};         // sheet width, height, mm
    int sfondo = colori::bianco;
    int partenza = 0;
    Ore ore;
    int estensione = 1;
    double circint = 0, circest = 0;
    bool dallinterno = true;
    bool centrax = false, centray = false;
    Carattere carnord;
    int colnord = 0, tipogon = 0, spesnord = 0;
    bool soloindici = false;
    int cuof[2] = {1, 0};
    int cuoc[3] = {0, 0, 0};
    int cuos[3] = {0, 0, 0};
    Carattere cuocar;
    NumeriOre numeri;
    int posiz = 0;
    int giornif[2] = {4, 0};
    int giornis[2] = {0, 0};
    int giornic[3] = {0, 0, 0};
    int giornin = 0;
    Carattere cargiorni;
    bool autocar = false;
    double posmesi[2] = {0, 0};
};

// A negative row from the settings becomes 0.
int riga(const Impostazioni& imp, Rif campo) { return std::max(0, imp.riga(campo)); }

// Whole minutes of an offset in hours (offsets are whole minutes: +05.45).
int minutidaore(double ore) { return int(std::lround(ore * 60)); }

Valori leggivalori(const Impostazioni& imp, const Luogo& luogo)
{
    Valori v;
    v.luogo = luogo;
    v.zona = imp.testo("zona");
    for (int i = 0; i < 4; ++i)
        v.margini[i] = imp.numero({"mar", i});
    v.foglio[0] = imp.numero({"dimp", 0});
    v.foglio[1] = imp.numero({"dimp", 1});
    v.sfondo = imp.colore("colsfondo");
    v.partenza = riga(imp, "partenza");
    v.ore = minutiore(int(imp.numero("orai")), int(imp.numero("oraf")));
    v.estensione = std::max(0, imp.membroscelto("estensione", 0, 2));
    v.circint = imp.numero("circint");
    v.circest = imp.numero("circest");
    v.dallinterno = !imp.scelto({"mesesu", 1});
    v.centrax = imp.spunta({"stampa", 0}) != 0;
    v.centray = imp.spunta({"stampa", 1}) != 0;
    v.carnord = leggicarattere(imp.carattere("carnord"));
    v.colnord = imp.colore("colnord");
    v.tipogon = riga(imp, "tipogon");
    v.spesnord = riga(imp, "spesnord");
    v.soloindici = imp.spunta("soloindici") != 0;
    for (int i = 0; i < 2; ++i) {
        v.cuof[i] = riga(imp, {"cuof", i});
        v.giornif[i] = riga(imp, {"giornif", i});
        v.giornis[i] = riga(imp, {"giornis", i});
        v.posmesi[i] = imp.numero({"posmesi", i});
    }
    for (int i = 0; i < 3; ++i) {
        v.cuoc[i] = imp.colore({"cuoc", i});
        v.cuos[i] = riga(imp, {"cuos", i});
        v.giornic[i] = imp.colore({"giornic", i});
    }
    v.cuocar = leggicarattere(imp.carattere("cuocar"));
    v.numeri = {riga(imp, {"cuon", 0}), riga(imp, {"cuon", 1}), imp.colore({"cuocc", 0}), imp.colore({"cuocc", 1})};
    v.posiz = imp.membroscelto("posiz", 0, 2);
    v.giornin = riga(imp, "giornin");
    v.cargiorni = leggicarattere(imp.carattere("cargiorni"));
    v.autocar = imp.spunta("autocar") != 0;
    return v;
}

// Margins in device pixels: top, bottom, right, left. On screen the picture
// stands for the sheet; on paper millimetres go through the resolution.
void calcolamargini(const Valori& v, const Pagina& pagina, double margini[4])
{
    for (int i = 0; i < 4; ++i) {
        const bool verticale = i < 2;
        double pixel = 0;
        if (pagina.superficie == Superficie::carta) {
            // On paper, millimetres times dots per inch over 25.4: 10 mm at 300 dpi gives about
            // 118.1 pixels.
            pixel = v.margini[i] * (verticale ? pagina.dpiy : pagina.dpix) / 25.4;
        } else {
            const double foglio = verticale ? v.foglio[1] : v.foglio[0];
            const double lato = verticale ? pagina.altezza : pagina.larghezza;
            // On screen the margin keeps its share of the sheet: 10 mm on a 200 mm wide sheet
            // shown 1000 pixels wide gives 50 pixels.
            pixel = foglio > 0 ? lato * v.margini[i] / foglio : 0;  // no sheet known: no margins
        }
        // Rounds half up to whole pixels, so 118.1 becomes 118.
        margini[i] = std::floor(pixel + 0.5);
    }
}

// Progress and cancel: values go to the interface on every surface; each
// check point names the surfaces on which it lets events run.
class Controllo {
public:
    Controllo(Avanzamento* a, Superficie s) : a_(a), carta_(s == Superficie::carta) {}
    void generale(int v) { if (a_) a_->generale(v); }
    void intervallo(int minimo, int massimo) { if (a_) a_->intervallopassi(minimo, massimo); }
    void passo(int v) { if (a_) a_->passo(v); }
    void nascondi() { if (a_) a_->nascondipassi(); }
    // True when the pass must stop here.
    bool punto(bool schermo, bool carta) { return a_ && (carta_ ? carta : schermo) && a_->punto(); }

private:
    Avanzamento* a_;
    bool carta_;
};

// One pass at a time: a second request while events run, or from another
// thread while a print composes its page, is refused. The turn is held for
// the life of the object that took it; the flag has no other owner.
class Turno {
public:
    // exchange returns the old value, so the turn is taken only if no pass held it; the flag is
    // raised either way.
    Turno() : preso_(!incorso().exchange(true)) {}
    ~Turno()
    {
        // Only the holder lowers the flag, so a refused request cannot free the turn of a running
        // pass.
        if (preso_) incorso() = false;
    }
    Turno(const Turno&) = delete;
    Turno& operator=(const Turno&) = delete;
    bool preso() const { return preso_; }

private:
    static std::atomic<bool>& incorso()
    {
        // One flag for the whole process, shared by every Turno.
        static std::atomic<bool> flag{false};
        return flag;
    }
    bool preso_;
};

// One date circle of the pass, in drawing order.
struct Cerchio {
    int giorno = 0;
    bool principale = true;
};

// The curves of a pass, computed ahead on every core: hour curves, the two
// daytime curves, the date circles, each in the order it is drawn.
struct Curve {
    OrarioLinee orario;
    std::vector<CurvaOraria> ore;
    std::array<Tracce, 2> diurne;
    std::vector<Cerchio> cerchi;
    // cerchidata walks these counts in the same order to find each circle's index in cerchi and
    // archi.
    std::vector<int> cerchiperinizio;  // circles of each month start 0..12
    std::vector<std::vector<Arco>> archi;
};

class Passata {
public:
    Passata(Uscita& uscita, const Valori& v, const Pagina& pagina, std::chrono::year_month_day oggi,
            Avanzamento* avanzamento)
        : u_(uscita), v_(v), pagina_(pagina), oggi_(oggi), c_(avanzamento, pagina.superficie), penna_(uscita),
          carta_(pagina.superficie == Superficie::carta), nord_(v.luogo.latitudine >= 0)
    {
        if (carta_) {
            // The mean of the two resolutions over 72 gives device pixels per point;
            // altezzaminimatesto goes from millimetres to pixels.
            const double dpi = (pagina.dpix + pagina.dpiy) / 2;
            penna_.impostapixelperpunto(dpi / 72);
            penna_.impostacapminima(altezzaminimatesto * dpi / 25.4);
        }
        penna_.impostaaloni(pagina.foglio.aloni);
        penna_.impostaseparazione(pagina.foglio.separaetichette);
    }

    // Draws the whole dial; false when cancelled at a check point.
    bool esegui(Risultato& r);
    int scartati() const { return penna_.scartati(); }

private:
    void avviacurve();
    void lineanord();
    void scala();
    bool lineeore();
    bool curvediurne();
    bool cerchidata();
    void etichette();

    Uscita& u_;
    const Valori& v_;
    const Pagina& pagina_;
    std::chrono::year_month_day oggi_;
    Controllo c_;
    Pennino penna_;
    bool carta_;
    bool nord_;
    Quadrante q_;
    Estensione e_;
    double raggio_ = 0;
    Curve curve_;
    std::unique_ptr<Lavori> lavori_;  // after curve_: stopped before the results it writes go
};

bool Passata::esegui(Risultato& r)
{
    c_.generale(0);
    c_.nascondi();
    // With (false, true), events run here only on paper; on screen this point does nothing.
    if (c_.punto(false, true)) return false;

    calcolamargini(v_, pagina_, r.margine);
    const double alto = r.margine[0], basso = r.margine[1], destro = r.margine[2], sinistro = r.margine[3];
    const QRectF utile(sinistro, alto, pagina_.larghezza - destro - sinistro, pagina_.altezza - alto - basso);
    // Only on screen is the whole picture whitened first, so the margins show white; on paper only
    // the useful area is filled.
    if (!carta_) u_.riempi(QRectF(0, 0, pagina_.larghezza, pagina_.altezza), Qt::white);
    u_.riempi(utile, qcolore(v_.sfondo));
    if (c_.punto(true, false)) return false;

    q_.luogo = v_.luogo;
    q_.k = correzionelongitudine(v_.luogo);
    q_.ciclo = calcolaciclo(oggi_, v_.partenza);
    q_.legale = scartizona(zonadinome(v_.zona), q_.ciclo, v_.luogo.fuso);
    q_.dallinterno = v_.dallinterno;
    q_.interno = v_.circint;
    q_.esterno = v_.circest;
    // Here interno and esterno still hold the raw setting values; they become pixels only once the
    // layout has fixed the radius.
    e_ = calcolaestensione(v_.estensione, q_, v_.ore);

    const Impaginazione im = impagina(e_.f(), utile, nord_, v_.centrax, v_.centray);
    raggio_ = im.raggio;
    r.raggio = im.raggio;
    r.altezzadial = im.altezza;
    r.centro = im.centro;
    c_.generale(20);
    if (c_.punto(false, true)) return false;

    penna_.impostacentro(im.centro);
    lineanord();
    if (c_.punto(true, false)) return false;
    if (v_.tipogon > 0) scala();
    c_.generale(40);
    if (c_.punto(true, true)) return false;

    // For example, a radius of 400 pixels and a circint of 25 give an inner circle of 100 pixels.
    q_.interno = raggio_ * v_.circint / 100;
    q_.esterno = raggio_ * v_.circest / 100;
    // The computations start only now, because they read q_ with its rings already in pixels, and
    // they read it from other threads while the pass draws.
    avviacurve();
    // Each step stops at the first cancel; lavori_ then takes no new computation once the pass is
    // destroyed.
    if (!lineeore() || !curvediurne() || !cerchidata()) return false;
    etichette();
    penna_.scrivisospesi();
    c_.generale(100);
    c_.passo(0);
    c_.nascondi();
    return !c_.punto(true, true);
}

void Passata::lineanord()
{
    u_.strato(Strato::nord, 0);
    penna_.impostacarattere(v_.carnord, v_.colnord);
    const LettereNord lettere = letterenord(v_.tipogon, nord_);
    const auto linea = [this](double y2, int lettera) {
        const QPointF fine(0, y2);
        penna_.tracciasegmento({0, 0}, fine, v_.spesnord, v_.colnord);
        penna_.ostacolo({0, 0}, fine);
        penna_.scrivitesto(testo(lettera), {0, 0}, fine, true);
    };
    // The letter's height, enlarged by a tenth, goes into finelineanord together with the radius
    // to place the line's end.
    const double h = 1.1 * penna_.misura(testo(lettere.nord)).height();
    const double y2 = finelineanord(raggio_, h, nord_);
    linea(y2, lettere.nord);
    // The opposite line is the same one mirrored to -y2, drawn only when lineaopposta allows it
    // for this extension.
    if (lineaopposta(e_)) linea(-y2, lettere.opposta);
    // A short cross stroke through the centre, 6% of the radius wide.
    penna_.tracciasegmento({-0.03 * raggio_, 0}, {0.03 * raggio_, 0}, v_.spesnord, v_.colnord);
}

void Passata::scala()
{
    u_.strato(Strato::goniometro, 0);
    const double R = raggio_;
    const LettereNord laterali = letterelaterali(v_.tipogon);
    penna_.scrivitesto(testo(laterali.nord), {-R, 0}, {-0.98 * R, 0}, true);
    penna_.scrivitesto(testo(laterali.opposta), {R, 0}, {0.98 * R, 0}, true);
    if (!v_.soloindici)
        for (const Arco& a : archiscala(e_, nord_, R))
            penna_.tracciaarco(a, v_.colnord);

    Carattere numeri = v_.carnord;
    // dimensioneadatta chooses the size of the scale numbers from 4 and 1% of the radius,
    // measuring each candidate size with the output's own font metrics.
    numeri.dimensione = dimensioneadatta(4, 0.01 * R, [&](int dimensione) {
        Carattere c = v_.carnord;
        c.dimensione = dimensione;
        return u_.metrica(c.font()).height();
    });
    penna_.impostacarattere(numeri, v_.colnord);

    for (const Tacca& t : tacchescala(v_.tipogon)) {
        // Degrees turn to radians and run from the vertical axis: 0 degrees gives (0, R) and 90
        // gives (R, 0); the inner end scales that point toward the centre by the mark's factor.
        const double alfa = t.grado * pigreco / 180.0;
        const QPointF esterno(R * std::sin(alfa), R * std::cos(alfa));
        const QPointF interno = t.fattore * esterno;
        // A negative number marks a tick without a label.
        const QString numero = t.numero >= 0 ? QString::number(t.numero) : QString();
        if (taccadestra(t, e_, nord_)) {
            penna_.tracciasegmento(esterno, interno, t.stile, v_.colnord);
            penna_.scrivitesto(numero, esterno, interno);
        }
        if (taccasinistra(t, e_, nord_)) {
            // The left tick mirrors the right one across the vertical axis.
            const QPointF es(-esterno.x(), esterno.y());
            const QPointF in(-interno.x(), interno.y());
            penna_.tracciasegmento(es, in, t.stile, v_.colnord);
            penna_.scrivitesto(numero, es, in);
        }
    }
}

void Passata::avviacurve()
{
    Curve& c = curve_;
    c.orario = orariolinee(v_.ore, v_.cuof[0], v_.cuof[1]);
    c.ore.resize(std::size_t(numerolinee(c.orario)));
    const int mesi = passomesi(v_.giornif[0]);
    const int giorni = passogiorni(v_.giornif[1]);
    // Month starts run from 0 to 12; only every mesi-th one gets circles, and the first circle of
    // each group is the main one.
    for (int i = 0; i <= 12; ++i) {
        int quanti = 0;
        if (i % mesi == 0) {
            bool principale = true;
            for (int d : giornicerchi(q_.ciclo, i, giorni)) {
                c.cerchi.push_back({d, principale});
                principale = false;
                ++quanti;
            }
        }
        c.cerchiperinizio.push_back(quanti);
    }
    // The result slots are sized before any thread starts, so no computation writes into a vector
    // that is still growing.
    c.archi.resize(c.cerchi.size());

    // The queue order fixes every index: hour curves at 0..n-1, the daytime curves at n and n+1,
    // and the date circles from n+2 on. lineeore, curvediurne and cerchidata wait on exactly these
    // indices.
    std::vector<std::function<void()>> compiti;
    for (std::size_t j = 0; j < c.ore.size(); ++j)
        compiti.emplace_back([this, j] {
            // Curve j is for inizio + j*passo, the time the loop in lineeore reaches when fatte
            // equals j.
            curve_.ore[j] = calcolacurvaoraria(q_, curve_.orario.inizio + int(j) * curve_.orario.passo, !carta_);
        });
    for (std::size_t j = 0; j < 2; ++j)
        compiti.emplace_back([this, j] { curve_.diurne[j] = calcolacurvadiurna(q_, j == 0 ? -1 : +1, v_.ore, carta_); });
    for (std::size_t j = 0; j < c.cerchi.size(); ++j)
        compiti.emplace_back([this, j] { curve_.archi[j] = archigiorno(q_, curve_.cerchi[j].giorno, v_.ore); });
    lavori_ = std::make_unique<Lavori>(std::move(compiti));
}

bool Passata::lineeore()
{
    const OrarioLinee& orario = curve_.orario;
    c_.intervallo(0, numerolinee(orario));
    // Numbers start in the hours colour; `testoora` changes it as it goes.
    penna_.impostacarattere(v_.cuocar, v_.numeri.coloreprincipale);
    int fatte = 0;
    for (int t = orario.inizio; t <= orario.fine; t += orario.passo) {
        // Times that are multiples of 60 take the main colour, style and layer: 420 is main and
        // 450 is secondary.
        const bool principale = t % 60 == 0;
        const int colore = principale ? v_.cuoc[0] : v_.cuoc[1];
        const int stile = (principale ? v_.cuos[0] : v_.cuos[1]) + 4;
        u_.strato(principale ? Strato::oreprincipali : Strato::oresecondarie, t);
        const QString numero = penna_.testoora(t, !principale, v_.numeri);
        // fatte is the index of this time's curve; while waiting, this thread may run other queued
        // computations.
        lavori_->attendi(std::size_t(fatte));
        CurvaOraria& curva = curve_.ore[std::size_t(fatte)];
        for (std::size_t i = 0; i < curva.tratti.size(); ++i) {
            // Each stretch first sets its own offset on the output, converted from hours to whole
            // minutes.
            u_.fusoorario(minutidaore(curva.fusi[i]));
            penna_.tracciatratto(curva.tratti[i], stile, colore);
        }
        // Each stretch of days on one offset carries the number.
        if (!numero.isEmpty()) {
            for (const EstremiOrari& e : curva.estremi) {
                // posiz 0 writes only at the first end, 1 only at the last, and 2 at both; at the
                // first end the text runs from twice the point back toward it.
                if (v_.posiz != 0) penna_.scrivitesto(numero, {0, 0}, e.ultimo);
                if (v_.posiz != 1) penna_.scrivitesto(numero, 2 * e.primo, e.primo);
            }
        }
        curva.tratti = {};  // drawn: its memory goes
        c_.passo(++fatte);
        if (c_.punto(true, true)) return false;
    }
    c_.generale(60);
    c_.passo(0);
    c_.nascondi();
    return !c_.punto(false, true);
}

bool Passata::curvediurne()
{
    const int stile = v_.cuos[2] + 4;
    int generale = 60;
    u_.strato(Strato::curvediurne, 0);
    for (std::size_t j = 0; j < 2; ++j) {
        // Daytime curve j sits right after the n hour curves.
        lavori_->attendi(curve_.ore.size() + j);
        const Tracce& t = curve_.diurne[j];
        for (const QPolygonF& l : t.linee)
            penna_.tracciatratto(l, stile, v_.cuoc[2]);
        // The arcs take the pen set here; the lines above took their style directly.
        penna_.impostapenna(v_.cuos[2] + 1);
        for (const Arco& a : t.archi)
            penna_.tracciaarco(a, v_.cuoc[2]);
        // The overall bar goes from 60 to 70, then to 80.
        c_.generale(generale += 10);
        if (c_.punto(true, true)) return false;
    }
    return true;
}

bool Passata::cerchidata()
{
    const int mesi = passomesi(v_.giornif[0]);
    c_.intervallo(0, 13);
    c_.passo(0);
    if (c_.punto(false, true)) return false;
    std::size_t cerchio = 0;
    for (int i = 0; i <= 12; ++i) {
        if (i % mesi == 0) {
            // cerchio counts across all months, so it stays equal to the circle's index in cerchi
            // and archi, in the order avviacurve pushed them.
            for (int n = 0; n < curve_.cerchiperinizio[std::size_t(i)]; ++n, ++cerchio) {
                lavori_->attendi(curve_.ore.size() + 2 + cerchio);
                const int k = curve_.cerchi[cerchio].principale ? 0 : 1;
                const auto data = std::chrono::sys_days(q_.ciclo.data(curve_.cerchi[cerchio].giorno));
                u_.strato(k == 0 ? Strato::cerchiprincipali : Strato::cerchiintermedi,
                          int(data.time_since_epoch().count()));
                // The circle's offset is the place's zone plus the day's scarto, in hours, then
                // converted to whole minutes.
                u_.fusoorario(minutidaore(v_.luogo.fuso + q_.scarto(curve_.cerchi[cerchio].giorno)));
                penna_.impostapenna(v_.giornis[k] + 1);
                for (const Arco& a : curve_.archi[cerchio])
                    penna_.tracciaarco(a, v_.giornic[k]);
                // Events run after every date circle (the screen stays live).
                if (c_.punto(true, false)) return false;
            }
        }
        c_.passo(i + 1);
        if (c_.punto(false, true)) return false;
    }
    return true;
}

void Passata::etichette()
{
    // A giornin of 0 or below means no month labels.
    if (v_.giornin <= 0) return;
    u_.strato(Strato::etichette, 0);
    Carattere carattere = v_.cargiorni;
    if (v_.autocar) {
        // With automatic size, the text is fitted to a twelfth of the ring between the two
        // circles.
        const double anello = (q_.esterno - q_.interno) / 12;
        carattere.dimensione = dimensioneadatta(6, anello, [&](int dimensione) {
            Carattere c = v_.cargiorni;
            c.dimensione = dimensione;
            return u_.metrica(c.font()).height();
        });
    }
    penna_.impostacarattere(carattere, v_.giornic[2]);
    // Hours plus minutes over 60: 12 and 30 give 12.5.
    const double tc = v_.posmesi[0] + v_.posmesi[1] / 60;
    for (const EtichettaMese& e : etichettemesi(q_.ciclo, v_.partenza)) {
        const Istante x = q_.istante(e.giorno, tc);
        // Each label stands at the sun's azimuth for its day at that time, at the point q_.punto
        // gives for that day and azimuth.
        const double a = calcolaazimut(q_.luogo, q_.ciclo.inizio, e.giorno, x.tc, x.tm).azimut;
        penna_.scrivicentrato(testomese(v_.giornin, e.mese), q_.punto(e.giorno, a));
    }
}

// The pass on an output, with the painter behind it if there is one: its
// state is kept from before the pass and restored after it, before the turn
// is given back.
Con<Risultato> disegna(Uscita& uscita, QPainter* pittore, const Impostazioni& imp, const Luogo& luogo,
                       const Pagina& pagina, std::chrono::year_month_day oggi, Avanzamento* avanzamento)
{
    Con<Risultato> r;
    const Turno turno;
    // A refused pass returns occupato before the painter is touched.
    if (!turno.preso()) {
        r.esito = {.stato = Esito::occupato, .messaggio = testi::passoincorso, .icona = Icona::esclamazione};
        return r;
    }
    // Fine is declared after turno, so it is destroyed first; the painter is restored on every
    // return before the turn is released.
    struct Fine {
        QPainter* p;
        ~Fine()
        {
            if (p) p->restore();
        }
    } fine{pittore};
    if (pittore) {
        pittore->save();
        if (pagina.superficie == Superficie::schermo)
            pittore->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    const Valori v = leggivalori(imp, luogo);
    // passata is destroyed before fine and turno, and with it Lavori joins its threads.
    Passata passata(uscita, v, pagina, oggi, avanzamento);
    if (!passata.esegui(r.valore))
        r.esito.stato = Esito::annullato;
    // The count is reported even for a cancelled pass.
    r.valore.scartati = passata.scartati();
    return r;
}

}  // namespace

Con<Risultato> disegnabussola(Uscita& uscita, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                              std::chrono::year_month_day oggi, Avanzamento* avanzamento)
{
    // With no painter there is nothing to save or restore.
    return disegna(uscita, nullptr, imp, luogo, pagina, oggi, avanzamento);
}

Con<Risultato> disegnabussola(QPainter& pittore, const Impostazioni& imp, const Luogo& luogo, const Pagina& pagina,
                              std::chrono::year_month_day oggi, Avanzamento* avanzamento)
{
    Pittura pittura(pittore);
    return disegna(pittura, &pittore, imp, luogo, pagina, oggi, avanzamento);
}

}  // namespace tavo
