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

// The circle through three points, or nothing when they are in line.
std::optional<std::pair<QPointF, double>> cerchiopertre(QPointF a, QPointF b, QPointF c)
{
    const double d = 2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    const double scala = std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y()), 1.0});
    if (std::abs(d) < 1e-12 * scala * scala) return std::nullopt;
    const double a2 = a.x() * a.x() + a.y() * a.y(), b2 = b.x() * b.x() + b.y() * b.y(),
                 c2 = c.x() * c.x() + c.y() * c.y();
    const QPointF centro((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                         (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    return std::pair{centro, std::hypot(a.x() - centro.x(), a.y() - centro.y())};
}

QPointF bezier(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The arc a path of cubic curves stands for, when every point of it lies on
// one circle: the primitives draw circle pieces that way. Device coordinates
// in, angles counterclockwise with y up.
std::optional<ArcoVettoriale> riconosciarco(const QPainterPath& percorso)
{
    std::vector<QPointF> campioni;  // on the path, y up
    bool curve = false;
    const auto su = [](QPointF p) { return QPointF(p.x(), -p.y()); };
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element e = percorso.elementAt(i);
        if (e.isMoveTo()) {
            if (i != 0) return std::nullopt;  // one piece only
            campioni.push_back(su(e));
        } else if (e.isLineTo()) {
            if (su(e) != campioni.back()) return std::nullopt;
        } else if (e.isCurveTo() && i + 2 < percorso.elementCount()) {
            const QPointF p0 = campioni.back();
            const QPointF p1 = su(e), p2 = su(percorso.elementAt(i + 1)), p3 = su(percorso.elementAt(i + 2));
            campioni.push_back(bezier(p0, p1, p2, p3, 0.5));
            campioni.push_back(p3);
            curve = true;
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (!curve) return std::nullopt;
    const std::size_t n = campioni.size();
    const bool chiuso = campioni.front() == campioni.back();
    const auto cerchio = chiuso ? cerchiopertre(campioni[0], campioni[n / 3], campioni[2 * n / 3])
                                : cerchiopertre(campioni[0], campioni[n / 2], campioni[n - 1]);
    if (!cerchio) return std::nullopt;
    const auto [centro, raggio] = *cerchio;
    double ampiezza = 0;
    double prima = std::atan2(campioni[0].y() - centro.y(), campioni[0].x() - centro.x());
    const double inizio = prima;
    for (const QPointF& p : campioni) {
        if (std::abs(std::hypot(p.x() - centro.x(), p.y() - centro.y()) - raggio) > 1e-6 * raggio) return std::nullopt;
        const double a = std::atan2(p.y() - centro.y(), p.x() - centro.x());
        ampiezza += giro(a - prima);
        prima = a;
    }
    ArcoVettoriale arco;
    arco.centro = QPointF(centro.x(), -centro.y());
    arco.raggio = raggio;
    if (std::abs(ampiezza) >= 2 * std::numbers::pi - 1e-9) {
        arco.inizio = 0;
        arco.fine = 360;
        return arco;
    }
    // Clockwise pieces are kept as the same piece run counterclockwise.
    const double da = ampiezza >= 0 ? inizio : prima;
    arco.inizio = std::fmod(da * gradi + 360, 360);
    arco.fine = arco.inizio + std::abs(ampiezza) * gradi;
    return arco;
}

}  // namespace

class MotoreVettoriale : public QPaintEngine {
public:
    MotoreVettoriale() : QPaintEngine(AllFeatures) {}

    Vettori registrati;  // device pixels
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
        const QPainterPath p = trasformazione_.map(percorso);
        if (auto arco = riconosciarco(p)) {
            static_cast<Appartenenza&>(*arco) = appartenenza();
            registrati.archi.push_back(*arco);
            continua_ = false;
            return;
        }
        for (const QPolygonF& parte : p.toSubpathPolygons()) traccia(parte);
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
