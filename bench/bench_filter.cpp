#include "filter/Filter.h"
#include "filter/Kongruenz.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ombrelo;

namespace {

// the full system of 13 three-ways, as the main window keeps it in memory
const std::vector<TErg>& alle() {
    static const std::vector<TErg> a = [] {
        std::vector<TErg> v;
        v.reserve(ReihenCodes);
        for (std::uint32_t c = 0; c < ReihenCodes; ++c)
            v.push_back(reiheZuErg(reiheAusCode(c)));
        return v;
    }();
    return a;
}

// a full table's worth of distinct rows spread over all codes
const std::vector<TErg>& tabelle() {
    static const std::vector<TErg> a = [] {
        std::vector<TErg> v;
        for (std::uint32_t i = 0; i < 99999; ++i)
            v.push_back(reiheZuErg(reiheAusCode(i * 15 + 7)));
        return v;
    }();
    return a;
}

FilterUmfeld umfeld() {
    FilterUmfeld u;
    u.mitSpieltag = true;
    for (int g = 1; g <= Spiele; ++g) {
        const double a = 31.7 + 2.93 * g, b = 27.1 - 0.77 * g;
        u.tendenz[g] = {0, a, b, 100 - a - b};
        // favourite "1", then "0", then "2"
        u.TendM[1].hinzu(tr39_123[g][1]);
        u.TendM[2].hinzu(tr39_123[g][2]);
        u.TendM[3].hinzu(tr39_123[g][3]);
    }
    return u;
}

// sign, rank and odds-factor tests with the window's defaults (wide odds range)
void BM_Vorfiltern(benchmark::State& state) {
    FilterEinstellungen e;
    e.GrKon = false;
    e.qf[2].pos = 3000;
    const FilterUmfeld u = umfeld();
    for (auto _ : state)
        benchmark::DoNotOptimize(vorfiltern(alle(), e, u));
}
BENCHMARK(BM_Vorfiltern)->Unit(benchmark::kMillisecond);

void BM_KongruenzAlle(benchmark::State& state) {
    const int maxK = static_cast<int>(state.range(0));
    Zufall z(1);
    const std::vector<int> folge = kongruenzReihenfolge(alle().size(), z);
    for (auto _ : state)
        benchmark::DoNotOptimize(kongruenzSchnell(alle(), folge, maxK));
}
BENCHMARK(BM_KongruenzAlle)->DenseRange(KonMin, KonMax)->Unit(benchmark::kMillisecond);

void BM_KongruenzTabelle(benchmark::State& state) {
    const int maxK = static_cast<int>(state.range(0));
    Zufall z(1);
    const std::vector<int> folge = kongruenzReihenfolge(tabelle().size(), z);
    for (auto _ : state)
        benchmark::DoNotOptimize(kongruenzSchnell(tabelle(), folge, maxK));
}
BENCHMARK(BM_KongruenzTabelle)->DenseRange(KonMin, KonMax)->Unit(benchmark::kMillisecond);

// the default settings on the in-memory full system, shuffle included
void BM_FilternStandard(benchmark::State& state) {
    const FilterUmfeld u = umfeld();
    const FilterEinstellungen e;
    for (auto _ : state) {
        Zufall z(3);
        benchmark::DoNotOptimize(filtern(alle(), e, u, z));
    }
}
BENCHMARK(BM_FilternStandard)->Unit(benchmark::kMillisecond);

} // namespace
