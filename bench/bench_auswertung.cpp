#include "evaluate/Auswertung.h"
#include "evaluate/Quotenfaktor.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace ombrelo;

namespace {

// a full main table of distinct rows spread over all codes
ReihenTabelle volleTabelle() {
    std::vector<Tippreihe> reihen;
    for (std::uint32_t i = 0; i < 99999; ++i)
        reihen.push_back(reiheAusCode(i * 15 + 7));
    ReihenTabelle t(0);
    t.setzeReihen(reihen);
    return t;
}

Tendenzen tendenzen() {
    Tendenzen t{};
    for (int g = 1; g <= Spiele; ++g) {
        const double a = 31.7 + 2.93 * g, b = 27.1 - 0.77 * g;
        t[g] = {0, a, b, 100 - a - b};
    }
    return t;
}

// eight games finished, two running, three still open
Ergebnisse laufenderSpieltag() {
    Ergebnisse e{};
    const int zeichen[Spiele] = {1, 0, 2, 1, 1, 0, 2, 1, 0, 2, -1, -1, -1};
    for (int g = 1; g <= Spiele; ++g)
        e[g] = {zeichen[g - 1], g <= 8};
    return e;
}

} // namespace

// The evaluation command: sets rebuilt from the table, counts written, grid texts.
static void BM_Auswertung99999(benchmark::State& state) {
    ReihenTabelle t = volleTabelle();
    const Ergebnisse e = laufenderSpieltag();
    std::vector<TErg> TippM;
    for (auto _ : state) {
        const auto a = Auswerten(t, TippM, e);
        benchmark::DoNotOptimize(GRiTexte(*a));
        benchmark::DoNotOptimize(GChaTexte(*a));
    }
}
BENCHMARK(BM_Auswertung99999)->Unit(benchmark::kMillisecond);

// Odds factors of the main table with their display texts in column 16.
static void BM_Quotenfaktoren99999(benchmark::State& state) {
    ReihenTabelle t = volleTabelle();
    const Tendenzen tz = tendenzen();
    double QFmin = 0, QFmax = 0;
    for (auto _ : state) {
        QFschreiben(t, ReihenTabelle::SpalteQF, tz, QFmin, QFmax);
        benchmark::DoNotOptimize(QFmax);
    }
}
BENCHMARK(BM_Quotenfaktoren99999)->Unit(benchmark::kMillisecond);
