// The figures of the drawing pass in one run: the sun computations one by
// one and in batches, the evaluations a pass makes and its floor (evaluations
// x ns of one calcolaazimut), every pass and export as a ratio to that floor,
// file sizes, one core against all. Ratios are taken within the run, so the
// machine's speed and load cancel out as far as they can.
//
// TAVO_NS_JS (ns per evaluation of the JavaScript peer, from bench/js) adds
// the ratios to it. Run by bench/run.sh.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/lavori.h"
#include "drawing/passata.h"
#include "drawing/pittura.h"
#include "drawing/registrata.h"
#include "files/filedati.h"
#include "printing/carta.h"
#include "printing/esportazione.h"
#include "printing/png.h"
#include "resources/testi.h"
#include "settings/controlli.h"
#include "solar/sole.h"

using namespace std::chrono;

namespace {

const tavo::Luogo venezia{45.4375, 12.335278, 1.0};
constexpr year_month_day inizio{year{2001}, January, day{1}};
const double kvenezia = venezia.fuso - venezia.longitudine / 15.0;

// The same instants as the JavaScript peer: a year of days, 6 h to 18 h
// every ten minutes.
std::vector<tavo::Istante> istanti()
{
    std::vector<tavo::Istante> v;
    for (int d = 0; d < 365; ++d)
        for (int m = 6 * 60; m <= 18 * 60; m += 10) v.push_back({double(d), m / 60.0, m / 60.0 - kvenezia});
    return v;
}

double nssingolo = 0;  // ns of one calcolaazimut, measured first

// The figures of the summary at the end, by name: each benchmark leaves its
// last measurement here (ns of one run, evaluations, megabytes).
std::map<std::string, double> risultati;
double nsjs()
{
    return qEnvironmentVariableIsSet("TAVO_NS_JS") ? qEnvironmentVariable("TAVO_NS_JS").toDouble() : 0;
}

template <class F>
double nsper(benchmark::State& stato, double quanti, F&& lavoro)
{
    double totale = 0;
    for (auto _ : stato) {
        const auto t0 = steady_clock::now();
        lavoro();
        totale += duration<double, std::nano>(steady_clock::now() - t0).count();
    }
    return totale / double(stato.iterations()) / quanti;
}

void BM_calcolaazimut(benchmark::State& stato)
{
    const auto v = istanti();
    double somma = 0;
    nssingolo = nsper(stato, double(v.size()), [&] {
        for (const auto& x : v) somma += tavo::calcolaazimut(venezia, inizio, x.giorno, x.tc, x.tm).azimut;
        benchmark::DoNotOptimize(somma);
    });
    stato.counters["ns_per_evaluation"] = nssingolo;
    if (nsjs() > 0) stato.counters["x_js"] = nssingolo / nsjs();
    risultati["calcolaazimut"] = nssingolo;
}
BENCHMARK(BM_calcolaazimut)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_lotto(benchmark::State& stato)
{
    const auto v = istanti();
    std::vector<tavo::Sole> soli(v.size());
    std::unique_ptr<bool[]> alti(new bool[v.size()]);
    const double ns = nsper(stato, double(v.size()), [&] {
        tavo::calcolaazimut(venezia, inizio, v, soli, std::span<bool>(alti.get(), v.size()));
        benchmark::DoNotOptimize(soli.data());
    });
    stato.counters["ns_per_point"] = ns;
    if (nsjs() > 0) stato.counters["x_js"] = ns / nsjs();
    risultati["lotto"] = ns;
}
BENCHMARK(BM_lotto)->Unit(benchmark::kMillisecond)->UseRealTime();

// A device that draws nothing: the pass computes and hands its strokes to
// an engine that drops them.
class MotoreNullo : public QPaintEngine {
public:
    MotoreNullo() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    Type type() const override { return QPaintEngine::User; }
};
class DispositivoNullo : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 1240;
        case PdmHeight: return 1754;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 150;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable MotoreNullo motore_;
};

// The dials: start values, and the heaviest one (hours 0 to 0, every
// minute, a circle every day).
enum Caso { avvio = 0, peggiore = 1 };
void caricacaso(tavo::Impostazioni& imp, int caso)
{
    tavo::caricaavvio(imp);
    if (caso == peggiore) {
        tavo::applicarighe(imp, tavo::leggirighe(QStringLiteral(TAVO_SORGENTI "/bench/worst-case.nrd")).valore);
    }
}

// The screen pass of the drawing window: an A4 preview of 1240 x 1754.
struct Schermo {
    tavo::Impostazioni imp;
    tavo::Luogo luogo{};
    tavo::Pagina pagina{tavo::Superficie::schermo, 1240, 1754};
    explicit Schermo(int caso)
    {
        caricacaso(imp, caso);
        imp.impostatesto({"dimp", 0}, QStringLiteral("210"));
        imp.impostatesto({"dimp", 1}, QStringLiteral("297"));
        luogo = tavo::calcolavaloriluogo(imp);
    }
};

// Evaluations of one pass, and its floor in ns.
void contatori(benchmark::State& stato, unsigned long long valutazioni, double ns, const std::string& nome)
{
    risultati[nome] = ns;
    risultati[nome + " evaluations"] = double(valutazioni);
    const double pavimento = double(valutazioni) * nssingolo;
    stato.counters["evaluations"] = double(valutazioni);
    stato.counters["floor_ms"] = pavimento / 1e6;
    stato.counters["x_floor"] = ns / pavimento;
    if (nsjs() > 0) stato.counters["x_js_evaluations"] = ns / (double(valutazioni) * nsjs());
}

// Args: dial, threads (0: every core).
void BM_passatanulla(benchmark::State& stato)
{
    Schermo s(int(stato.range(0)));
    tavo::impostacalcolatori(int(stato.range(1)));
    DispositivoNullo d;
    unsigned long long valutazioni = 0;
    const double ns = nsper(stato, 1, [&] {
        const auto prima = tavo::valutazionisole();
        QPainter p(&d);
        (void)tavo::disegnabussola(p, s.imp, s.luogo, s.pagina, inizio);
        valutazioni = tavo::valutazionisole() - prima;
    });
    tavo::impostacalcolatori(0);
    stato.counters["threads"] = double(stato.range(1) ? stato.range(1) : tavo::calcolatori());
    contatori(stato, valutazioni, ns, "null " + std::to_string(stato.range(0)) + " " + std::to_string(stato.range(1)));
}
BENCHMARK(BM_passatanulla)
    ->ArgsProduct({{avvio, peggiore}, {1, 0}})
    ->ArgNames({"dial", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// The drawing window's pass into its picture, as the window runs it (on
// every core recorded, then painted in bands; on one, painted by the pass),
// with a check point that lets nothing run (as a window with no pending
// events). Args: dial, threads (0: every core).
void BM_passataimmagine(benchmark::State& stato)
{
    Schermo s(int(stato.range(0)));
    QImage immagine(1240, 1754, QImage::Format_RGB32);
    struct Punti : tavo::Avanzamento {
        int n = 0;
        bool punto() override { return ++n < 0; }
    } punti;
    tavo::impostacalcolatori(int(stato.range(1)));
    unsigned long long valutazioni = 0;
    const double ns = nsper(stato, 1, [&] {
        const auto prima = tavo::valutazionisole();
        (void)tavo::disegnaimmagine(immagine, s.imp, s.luogo, s.pagina, inizio, &punti);
        valutazioni = tavo::valutazionisole() - prima;
    });
    tavo::impostacalcolatori(0);
    stato.counters["check_points"] = punti.n / double(stato.iterations());
    contatori(stato, valutazioni, ns, "window " + std::to_string(stato.range(0)) + " " + std::to_string(stato.range(1)));
}
BENCHMARK(BM_passataimmagine)
    ->ArgsProduct({{avvio, peggiore}, {1, 0}})
    ->ArgNames({"dial", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// The paper pass of the PNG export (A4 at 300 dpi, smoothed) without the
// encoding: recorded, then painted in the export's eight bands, each on an
// image of its own with its margins. Args: dial, threads (0: every core).
void BM_passatapng(benchmark::State& stato)
{
    tavo::Impostazioni imp;
    caricacaso(imp, int(stato.range(0)));
    const tavo::ValoriPagina valori = tavo::leggipagina(QPageSize(QPageSize::A4), false, 300);
    const tavo::Luogo luogo = tavo::calcolavaloriluogo(imp);
    const tavo::DispositivoMisura misura(300, valori.pixel);
    tavo::impostacalcolatori(int(stato.range(1)));
    unsigned long long valutazioni = 0;
    const double ns = nsper(stato, 1, [&] {
        const auto prima = tavo::valutazionisole();
        tavo::PaginaRegistrata pagina(misura);
        (void)tavo::disegnabussola(pagina, imp, luogo, tavo::paginacarta(valori), inizio);
        valutazioni = tavo::valutazionisole() - prima;
        const int h = valori.pixel.height(), n = 8;
        std::vector<std::function<void()>> compiti;
        for (int b = 0; b < n; ++b)
            compiti.emplace_back([&, b] {
                const int da = std::max(0, h * b / n - tavo::marginebanda);
                const int a = std::min(h, h * (b + 1) / n + tavo::marginebanda);
                QImage banda(valori.pixel.width(), a - da, QImage::Format_RGB32);
                banda.setDotsPerMeterX(qRound(300 / 0.0254));
                banda.setDotsPerMeterY(qRound(300 / 0.0254));
                banda.fill(Qt::white);
                tavo::dipingibanda(pagina, banda, da, true);
            });
        tavo::Lavori lavori(std::move(compiti));
        lavori.attendi(n - 1);
        for (int b = 0; b < n; ++b) lavori.attendi(std::size_t(b));
    });
    tavo::impostacalcolatori(0);
    contatori(stato, valutazioni, ns, "paper png " + std::to_string(stato.range(1)));
}
BENCHMARK(BM_passatapng)
    ->Args({peggiore, 1})
    ->Args({peggiore, 0})
    ->ArgNames({"dial", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// Exports at 300 dpi on A4, as the command line runs them. Args: dial,
// format (0 PDF, 1 SVG, 2 PNG, 3 DXF, 4 CSV), threads (0: every core).
const char* estensioni[] = {"pdf", "svg", "png", "dxf", "csv"};
void BM_esporta(benchmark::State& stato)
{
    QTemporaryDir cartella;
    tavo::OpzioniEsportazione o;
    o.percorso = cartella.filePath(QStringLiteral("dial.") + QLatin1String(estensioni[stato.range(1)]));
    o.data = inizio;
    tavo::impostacalcolatori(int(stato.range(2)));
    unsigned long long valutazioni = 0;
    int esito = -1;
    const double ns = nsper(stato, 1, [&] {
        tavo::Impostazioni imp;
        caricacaso(imp, int(stato.range(0)));
        tavo::InterlocutoreRegistrato utente;
        const auto prima = tavo::valutazionisole();
        esito = tavo::statouscita(tavo::esporta(imp, o, utente));
        valutazioni = tavo::valutazionisole() - prima;
    });
    tavo::impostacalcolatori(0);
    if (esito != 0) stato.SkipWithError("the export failed");
    stato.counters["threads"] = double(stato.range(2) ? stato.range(2) : tavo::calcolatori());
    stato.counters["MB"] = double(QFileInfo(o.percorso).size()) / 1e6;
    const std::string nome = std::string("export ") + estensioni[stato.range(1)] + " " + std::to_string(stato.range(0))
                             + " " + std::to_string(stato.range(2));
    risultati[nome + " MB"] = double(QFileInfo(o.percorso).size()) / 1e6;
    contatori(stato, valutazioni, ns, nome);
}
BENCHMARK(BM_esporta)
    ->Args({avvio, 0, 0})
    ->Args({avvio, 1, 0})
    ->Args({avvio, 2, 0})
    ->Args({peggiore, 0, 0})
    ->Args({peggiore, 1, 0})
    ->Args({peggiore, 2, 0})
    ->Args({peggiore, 3, 0})
    ->Args({peggiore, 4, 0})
    ->Args({peggiore, 2, 1})
    ->ArgNames({"dial", "format", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// The PNG of the worst-case page alone: ours on 1 core or all, and Qt's
// writer for comparison (format 3).
void BM_png(benchmark::State& stato)
{
    static QImage pagina;
    if (pagina.isNull()) {
        QTemporaryDir cartella;
        tavo::OpzioniEsportazione o;
        o.percorso = cartella.filePath(QStringLiteral("dial.png"));
        o.data = inizio;
        tavo::Impostazioni imp;
        caricacaso(imp, peggiore);
        tavo::InterlocutoreRegistrato utente;
        (void)tavo::esporta(imp, o, utente);
        pagina = QImage(o.percorso).convertToFormat(QImage::Format_RGB32);
    }
    tavo::impostacalcolatori(int(stato.range(1)));
    qint64 byte = 0;
    const double ns = nsper(stato, 1, [&] {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        if (stato.range(0) == 3)
            pagina.save(&b, "PNG");
        else
            tavo::scrivipng(pagina, b);
        byte = b.size();
    });
    tavo::impostacalcolatori(0);
    stato.counters["MB"] = double(byte) / 1e6;
    stato.counters["ms"] = ns / 1e6;
    risultati["png writer " + std::to_string(stato.range(0)) + " " + std::to_string(stato.range(1))] = ns;
}
BENCHMARK(BM_png)
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({3, 0})
    ->ArgNames({"format", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// The figures the README's table quotes, from the measurements above: each
// with its ratio, all within this run. A figure whose benchmarks were left
// out (--benchmark_filter) is left out.
void sintesi()
{
    const auto c = [](const std::string& k) { return risultati.count(k) > 0; };
    const auto v = [](const std::string& k) { return risultati.at(k); };
    const double js = nsjs();
    const auto xjs = [&](const std::string& k) {
        return js > 0 && c(k + " evaluations") ? v(k) / (v(k + " evaluations") * js) : 0.0;
    };
    std::printf("\nSummary of this run (ratios within it; %d cores):\n", tavo::calcolatori());
    if (js > 0) std::printf("  suncalc: %.1f ns per evaluation\n", js);
    if (c("calcolaazimut"))
        std::printf("  one calcolaazimut: %.0f ns, %.2f x suncalc\n", v("calcolaazimut"), js > 0 ? v("calcolaazimut") / js : 0);
    if (c("lotto")) std::printf("  one point of a batch: %.1f ns, %.2f x suncalc\n", v("lotto"), js > 0 ? v("lotto") / js : 0);
    if (c("null 0 1 evaluations") && c("null 1 1 evaluations"))
        std::printf("  sun evaluations of a pass, start values / worst case: %.0f / %.0f\n", v("null 0 1 evaluations"),
                    v("null 1 1 evaluations"));
    if (c("null 1 1") && c("null 1 0") && c("calcolaazimut"))
        std::printf("  worst-case pass on a null painter: 1 thread %.1f ms (%.2f x floor), every core %.1f ms (%.2f x 1 thread)\n",
                    v("null 1 1") / 1e6, v("null 1 1") / (v("null 1 1 evaluations") * v("calcolaazimut")),
                    v("null 1 0") / 1e6, v("null 1 0") / v("null 1 1"));
    if (c("window 1 1") && c("window 1 0") && c("null 1 0"))
        std::printf("  worst-case window pass (1240 x 1754): 1 thread %.1f ms, every core %.1f ms (%.2f x 1 thread, "
                    "%.2f x the null pass on every core)\n",
                    v("window 1 1") / 1e6, v("window 1 0") / 1e6, v("window 1 0") / v("window 1 1"),
                    v("window 1 0") / v("null 1 0"));
    if (c("paper png 1") && c("paper png 0"))
        std::printf("  worst-case PNG drawing (A4, 300 dpi, no encoding): 1 thread %.0f ms, every core %.0f ms (%.2f x 1 thread)\n",
                    v("paper png 1") / 1e6, v("paper png 0") / 1e6, v("paper png 0") / v("paper png 1"));
    std::string esportazioni, misure;
    for (const char* e : estensioni) {
        const std::string k = std::string("export ") + e + " 1 0";
        if (!c(k)) continue;
        char riga[160];
        std::snprintf(riga, sizeof riga, "%s %s %.0f ms (%.2f x)", esportazioni.empty() ? "" : ",", e, v(k) / 1e6, xjs(k));
        esportazioni += riga;
        std::snprintf(riga, sizeof riga, "%s %s %.2f", misure.empty() ? "" : ",", e, v(k + " MB"));
        misure += riga;
    }
    if (!esportazioni.empty()) {
        std::printf("  worst-case exports, every core (x suncalc per evaluation):%s\n", esportazioni.c_str());
        std::printf("  worst-case sizes (MB):%s\n", misure.c_str());
    }
    if (c("export png 1 0") && c("export png 1 1"))
        std::printf("  worst-case PNG export, every core / 1 thread: %.0f / %.0f ms, %.2f x faster (%.2f x suncalc "
                    "per evaluation on every core)\n",
                    v("export png 1 0") / 1e6, v("export png 1 1") / 1e6, v("export png 1 1") / v("export png 1 0"),
                    xjs("export png 1 0"));
    if (c("png writer 2 1") && c("png writer 2 0") && c("png writer 3 0"))
        std::printf("  PNG writer alone, 1 thread / every core / Qt's: %.0f / %.0f / %.0f ms\n", v("png writer 2 1") / 1e6,
                    v("png writer 2 0") / 1e6, v("png writer 3 0") / 1e6);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text measures need fonts, and fonts an application, on no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tavo::impostalingua(tavo::inglese);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sintesi();
    return 0;
}
