#pragma once
// The batch of calcolaazimut in its two builds; sole.cpp picks one.
// Internal to the sun computations.

#include <chrono>
#include <span>

#include "solar/sole.h"

namespace tavo::lotto {

void calcola(const Luogo& luogo, std::chrono::year_month_day inizio, std::span<const Istante> istanti,
             std::span<Sole> soli, std::span<bool> alti);
// Only on a processor with AVX2 and FMA.
void calcolaavx2(const Luogo& luogo, std::chrono::year_month_day inizio, std::span<const Istante> istanti,
                 std::span<Sole> soli, std::span<bool> alti);

}  // namespace tavo::lotto
