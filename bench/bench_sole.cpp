/*
 * Times the sun computations for Venice over the year starting 1 January 2001: single azimuth
 * calls at ten-minute steps, the batch call over the same instants, and the two sunrise and sunset
 * curves. Each benchmark passes its results to DoNotOptimize so the compiler keeps the work.
 */
#include <benchmark/benchmark.h>

#include "solar/sole.h"
#include <memory>
#include <vector>

using namespace std::chrono;

namespace {

const tavo::Luogo venezia{45.4375, 12.335278, 1.0};
constexpr year_month_day inizio{year{2001}, January, day{1}};

// One year of hour points every ten minutes: the heaviest loop of a dial.
void BM_annodiazimut(benchmark::State& stato)
{
    // For Venice, k = 1.0 - 12.335278 / 15 ≈ 0.178 h, and the second time passed is tc - k.
    const double k = venezia.fuso - venezia.longitudine / 15.0;
    for (auto _ : stato) {
        double somma = 0;
        for (int d = 0; d < 365; ++d)
            for (int m = 6 * 60; m <= 18 * 60; m += 10) {
                const double tc = m / 60.0;
                somma += tavo::calcolaazimut(venezia, inizio, d, tc, tc - k).azimut;
            }
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_annodiazimut);

void BM_lotto(benchmark::State& stato)
{
    const double k = venezia.fuso - venezia.longitudine / 15.0;
    std::vector<tavo::Istante> ist;
    for (int m = 6 * 60; m <= 18 * 60; m += 10)
        for (int d = 0; d < 365; ++d) ist.push_back({d, m / 60.0, m / 60.0 - k});
    std::vector<tavo::Sole> soli(ist.size());
    std::unique_ptr<bool[]> alti(new bool[ist.size()]);
    for (auto _ : stato) {
        tavo::calcolaazimut(venezia, inizio, ist, soli, std::span<bool>(alti.get(), ist.size()));
        benchmark::DoNotOptimize(soli.data());
    }
    // Items per run are the 26645 instants, so the rate is per point.
    stato.SetItemsProcessed(int64_t(stato.iterations()) * int64_t(ist.size()));
}
BENCHMARK(BM_lotto);

// The two daytime curves: a year of sunrises and sunsets, each seeded by the day before.
void BM_albetramonti(benchmark::State& stato)
{
    const double k = venezia.fuso - venezia.longitudine / 15.0;
    for (auto _ : stato) {
        for (int segno : {-1, 1}) {
            // tc starts at 6 for segno -1 and 18 for +1, set once per curve outside the day loop.
            double tc = 12 + 6 * segno, tm = tc - k;
            for (int d = 0; d < 365; ++d)
                benchmark::DoNotOptimize(tavo::calcolaalbatramonto(venezia, inizio, d, segno, k, tc, tm));
        }
    }
}
BENCHMARK(BM_albetramonti);

}  // namespace

BENCHMARK_MAIN();
