#include <benchmark/benchmark.h>

#include "solar/sole.h"

using namespace std::chrono;

namespace {

const tavo::Luogo venezia{45.4375, 12.335278, 1.0};
constexpr year_month_day inizio{year{2001}, January, day{1}};

// One year of hour points every ten minutes: the heaviest loop of a dial.
void BM_annodiazimut(benchmark::State& stato)
{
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

// The two daytime curves: a year of sunrises and sunsets, each seeded by the day before.
void BM_albetramonti(benchmark::State& stato)
{
    const double k = venezia.fuso - venezia.longitudine / 15.0;
    for (auto _ : stato) {
        for (int segno : {-1, 1}) {
            double tc = 12 + 6 * segno, tm = tc - k;
            for (int d = 0; d < 365; ++d)
                benchmark::DoNotOptimize(tavo::calcolaalbatramonto(venezia, inizio, d, segno, k, tc, tm));
        }
    }
}
BENCHMARK(BM_albetramonti);

}  // namespace

BENCHMARK_MAIN();
