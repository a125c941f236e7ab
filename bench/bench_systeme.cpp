#include "systems/Garantie.h"
#include "systems/SystemSuche.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ombrelo;

namespace {

std::vector<Tippreihe> tabellenReihen() {
    std::vector<Tippreihe> reihen;
    for (std::uint32_t i = 0; i < 99999; ++i)
        reihen.push_back(reiheAusCode(i * 15 + 7));
    return reihen;
}

Wahrscheinlichkeiten schiefeTendenzen() {
    Wahrscheinlichkeiten t{};
    for (int g = 1; g <= Spiele; ++g) {
        const double a = 0.317 + 0.0293 * g, b = 0.271 - 0.0077 * g;
        t[g] = {b, a, 1 - a - b};
    }
    return t;
}

} // namespace

// a full main table against every outcome: guarantee, ranks, probabilities
// and expected winning rows
static void BM_ChancenVolleTabelle(benchmark::State& state) {
    const auto reihen = tabellenReihen();
    const auto t = schiefeTendenzen();
    for (auto _ : state)
        benchmark::DoNotOptimize(chancenBerechnen(reihen, alleZeichen(), t, {}));
}
BENCHMARK(BM_ChancenVolleTabelle)->Unit(benchmark::kMillisecond);

// the check every found system passes, on the largest structure: the ternary
// Hamming code (59,049 rows) against 1,594,323 outcomes
static void BM_PruefungGanzerRaum(benchmark::State& state) {
    const auto reihen = systemStart(alleZeichen(), 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(garantiePruefen(alleZeichen(), reihen));
    state.counters["Reihen"] = static_cast<double>(reihen.size());
}
BENCHMARK(BM_PruefungGanzerRaum)->Unit(benchmark::kMillisecond);

// the same with a few rows, where the search goes level by level
static void BM_PruefungWenigeReihen(benchmark::State& state) {
    const std::vector<Tippreihe> reihen = {reiheAusCode(0), reiheAusCode(797161),
                                           reiheAusCode(1594322)};
    for (auto _ : state)
        benchmark::DoNotOptimize(garantiePruefen(alleZeichen(), reihen));
}
BENCHMARK(BM_PruefungWenigeReihen)->Unit(benchmark::kMillisecond);
