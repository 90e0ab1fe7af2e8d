#include "printing/vettoriale.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <optional>

namespace tavo {

namespace {

constexpr double gradi = 180 / std::numbers::pi;

// Radians brought into (-pi, pi].
double giro(double a)
{
    while (a <= -std::numbers::pi) a += 2 * std::numbers::pi;
    while (a > std::numbers::pi) a -= 2 * std::numbers::pi;
    return a;
}

// Where Qt puts the point of a circle of radius r about the origin at angle
// a (degrees counterclockwise on the device, y down): on its curves, which
// stray from the circle by up to 3e-4 of the radius.
QPointF puntoqt(double r, double a)
{
    QPainterPath p;
    p.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), a);
    return p.currentPosition();
}

double angolo(QPointF p) { return std::atan2(-p.y(), p.x()) * gradi; }

// The radius and angle (degrees) whose point Qt puts at `p`, about the
// origin: a few corrections from the point's own radius and angle.
std::pair<double, double> raggioangolo(QPointF p)
{
    double r = std::hypot(p.x(), p.y()), a = angolo(p);
    for (int i = 0; i < 4 && r > 0; ++i) {
        const QPointF q = puntoqt(r, a);
        r *= std::hypot(p.x(), p.y()) / std::hypot(q.x(), q.y());
        a += giro((angolo(p) - angolo(q)) / gradi) * gradi;
    }
    return {r, a};
}

// The arc about the needle `centro` that a stroked path stands for: the
// primitives draw every piece of circle as Qt's curves about the dial
// centre, each ending where Qt puts the point of its angle. Device
// coordinates in; angles counterclockwise with y up, in degrees. Nothing
// when the path is anything else.
std::optional<ArcoVettoriale> riconosciarco(const QPainterPath& percorso, QPointF centro)
{
    std::vector<QPointF> estremi;  // about the centre, device axes
    bool curve = false;
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element e = percorso.elementAt(i);
        const QPointF p = QPointF(e) - centro;
        if (e.isMoveTo()) {
            if (i != 0) return std::nullopt;  // one piece only
            estremi.push_back(p);
        } else if (e.isLineTo()) {
            if (p != estremi.back()) return std::nullopt;
        } else if (e.isCurveTo() && i + 2 < percorso.elementCount()) {
            estremi.push_back(QPointF(percorso.elementAt(i + 2)) - centro);
            curve = true;
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (!curve) return std::nullopt;
    const auto [raggio, inizio] = raggioangolo(estremi.front());
    if (!(raggio > 0)) return std::nullopt;
    double ampiezza = 0, prima = inizio;
    for (const QPointF& p : estremi) {
        const auto [r, a] = raggioangolo(p);
        if (std::abs(r - raggio) > 1e-9 * raggio) return std::nullopt;
        ampiezza += giro((a - prima) / gradi) * gradi;
        prima = a;
    }
    ArcoVettoriale arco;
    arco.raggio = raggio;
    if (std::abs(ampiezza) >= 360 - 1e-9) {
        arco.inizio = 0;
        arco.fine = 360;
        return arco;
    }
    // A clockwise piece is kept as the same piece run counterclockwise.
    const double da = ampiezza >= 0 ? inizio : prima;
    arco.inizio = std::fmod(std::fmod(da, 360) + 360, 360);
    arco.fine = arco.inizio + std::abs(ampiezza);
    return arco;
}

}  // namespace

class MotoreVettoriale : public QPaintEngine {
public:
    MotoreVettoriale() : QPaintEngine(AllFeatures) {}

    Vettori registrati;  // device pixels
    // Stroked paths, device pixels: arcs about the needle once it is known.
    struct Percorso : Appartenenza {
        QPainterPath percorso;
    };
    std::vector<Percorso> percorsi;
    Strato strato = Strato::nord;
    int chiave = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen) penna_ = s.pen();
        if (s.state() & DirtyTransform) trasformazione_ = s.transform();
    }

    void drawLines(const QLineF* linee, int n) override
    {
        for (int i = 0; i < n; ++i)
            traccia(QPolygonF{trasformazione_.map(linee[i].p1()), trasformazione_.map(linee[i].p2())});
    }
    void drawPolygon(const QPointF* punti, int n, PolygonDrawMode modo) override
    {
        QPolygonF p(n);
        for (int i = 0; i < n; ++i) p[i] = trasformazione_.map(punti[i]);
        if (modo != PolylineMode && n > 0) p << p.front();
        traccia(p);
    }
    void drawRects(const QRectF* rettangoli, int n) override
    {
        for (int i = 0; i < n; ++i) drawPolygon(QPolygonF(rettangoli[i]).constData(), 5, PolylineMode);
    }
    void drawPath(const QPainterPath& percorso) override
    {
        if (!visibile()) return;  // a fill
        percorsi.push_back({appartenenza(), trasformazione_.map(percorso)});
        continua_ = false;
    }
    void drawTextItem(const QPointF& base, const QTextItem& testo) override
    {
        ScrittaVettoriale s;
        static_cast<Appartenenza&>(s) = appartenenza();
        // Texts of the dial are labels whatever group drew them.
        if (strato != Strato::note && strato != Strato::barrascala) s.strato = Strato::etichette;
        s.testo = testo.text();
        s.base = trasformazione_.map(base);
        s.altezza = QFontMetricsF(testo.font(), paintDevice()).capHeight();
        s.famiglia = testo.font().family();
        registrati.scritte.push_back(s);
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    bool visibile() const { return penna_.style() != Qt::NoPen && penna_.color().alpha() > 0; }
    Appartenenza appartenenza() const { return {strato, chiave, penna_.color()}; }

    // A stroke that starts where the last one ended, in the same group and
    // pen, continues its run: a patterned curve comes segment by segment.
    void traccia(const QPolygonF& punti)
    {
        if (punti.size() < 2 || !visibile()) return;
        auto& tratti = registrati.tratti;
        if (continua_ && !tratti.empty()) {
            TrattoVettoriale& ultimo = tratti.back();
            if (ultimo.strato == strato && ultimo.chiave == chiave && ultimo.colore == penna_.color()
                && larghezza_ == penna_.widthF() && ultimo.punti.back() == punti.front()) {
                ultimo.punti.append(punti.mid(1));
                return;
            }
        }
        TrattoVettoriale t;
        static_cast<Appartenenza&>(t) = appartenenza();
        t.punti = punti;
        tratti.push_back(std::move(t));
        larghezza_ = penna_.widthF();
        continua_ = true;
    }

    QPen penna_;
    QTransform trasformazione_;
    double larghezza_ = 0;   // of the last run
    bool continua_ = false;  // the last thing kept was a run
};

DispositivoVettoriale::DispositivoVettoriale(QSize pixel, int dpi, Avanzamento* inoltro)
    : motore_(std::make_unique<MotoreVettoriale>()), pixel_(pixel), dpi_(dpi), inoltro_(inoltro)
{
}

DispositivoVettoriale::~DispositivoVettoriale() = default;

QPaintEngine* DispositivoVettoriale::paintEngine() const { return motore_.get(); }

void DispositivoVettoriale::generale(int valore) { if (inoltro_) inoltro_->generale(valore); }
void DispositivoVettoriale::intervallopassi(int minimo, int massimo)
{
    if (inoltro_) inoltro_->intervallopassi(minimo, massimo);
}
void DispositivoVettoriale::passo(int valore) { if (inoltro_) inoltro_->passo(valore); }
void DispositivoVettoriale::nascondipassi() { if (inoltro_) inoltro_->nascondipassi(); }
bool DispositivoVettoriale::punto() { return inoltro_ && inoltro_->punto(); }
void DispositivoVettoriale::strato(Strato quale, int chiave)
{
    motore_->strato = quale;
    motore_->chiave = chiave;
    if (inoltro_) inoltro_->strato(quale, chiave);
}

Vettori DispositivoVettoriale::vettori(QPointF centro) const
{
    const double k = 25.4 / dpi_;
    const auto mm = [&](QPointF p) { return QPointF((p.x() - centro.x()) * k, (centro.y() - p.y()) * k); };
    Vettori v = motore_->registrati;
    for (const MotoreVettoriale::Percorso& p : motore_->percorsi) {
        if (auto arco = riconosciarco(p.percorso, centro)) {
            static_cast<Appartenenza&>(*arco) = p;
            arco->centro = centro;
            v.archi.push_back(*arco);
            continue;
        }
        for (const QPolygonF& parte : p.percorso.toSubpathPolygons()) {
            TrattoVettoriale t;
            static_cast<Appartenenza&>(t) = p;
            t.punti = parte;
            v.tratti.push_back(std::move(t));
        }
    }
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

int DispositivoVettoriale::metric(PaintDeviceMetric metrica) const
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

}  // namespace tavo
