#include "display/Zahlformat.h"
#include "generate/Vollsystem.h"
#include "rows/ReihenTabelle.h"
#include "rows/Sortierung.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace ombrelo;

namespace {

// 3 bankers and 10 three-ways: 59,049 rows
std::vector<Tippreihe> zehnDreiwege() {
    TSlider w = sliderAlle(12);
    for (int g = 1; g <= 3; ++g)
        w.v[g] = {0, 36, 0};
    Zufall z(1);
    return VollsystemReihen(StrukturAufnehmen(w, true, z));
}

// 99,999 rows with right-sign counts 0..13 as the evaluation leaves them
ReihenTabelle tabelleMitRi() {
    Zufall z(3);
    std::vector<Tippreihe> rs(99999);
    for (auto& r : rs)
        r = reiheAusCode(z.unter(ReihenCodes));
    ReihenTabelle t;
    t.setzeReihen(rs);
    for (int r = 1; r <= t.zeilen(); ++r)
        t.setzeZahl(r, ReihenTabelle::SpalteRi, static_cast<int>(z.unter(14)));
    return t;
}

// 99,999 rows with odds-factor texts as the display writes them: 3, 2 or 1
// decimals by size, most factors small, so many texts repeat
ReihenTabelle tabelleMitQF() {
    Zufall z(4);
    std::vector<Tippreihe> rs(99999);
    for (auto& r : rs)
        r = reiheAusCode(z.unter(ReihenCodes));
    ReihenTabelle t;
    t.setzeReihen(rs);
    for (int r = 1; r <= t.zeilen(); ++r) {
        const double u = (z.unter(1u << 20) + 0.5) / (1u << 20);
        const double q = std::exp(-3 + 8 * u * u); // about 0.05 .. 150
        t.setzeZelle(r, ReihenTabelle::SpalteQF, formatDezimal(q, q < 10 ? 3 : q < 100 ? 2 : 1));
    }
    return t;
}

} // namespace

static void BM_TabelleSetzeReihen(benchmark::State& state) {
    const auto rs = zehnDreiwege();
    ReihenTabelle t;
    for (auto _ : state) {
        t.setzeReihen(rs);
        benchmark::DoNotOptimize(t.zeilen());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rs.size()));
}
BENCHMARK(BM_TabelleSetzeReihen)->Unit(benchmark::kMillisecond);

static void BM_SortierenRi(benchmark::State& state) {
    const ReihenTabelle vorlage = tabelleMitRi();
    for (auto _ : state) {
        state.PauseTiming();
        ReihenTabelle t = vorlage;
        state.ResumeTiming();
        GridSortierung(t, ReihenTabelle::SpalteRi, true);
        benchmark::DoNotOptimize(t.zeilen());
        state.PauseTiming();
        t = ReihenTabelle(0); // free outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortierenRi)->Unit(benchmark::kMillisecond);

static void BM_SortierenQF(benchmark::State& state) {
    const ReihenTabelle vorlage = tabelleMitQF();
    for (auto _ : state) {
        state.PauseTiming();
        ReihenTabelle t = vorlage;
        state.ResumeTiming();
        GridSortierungDezi(t, ReihenTabelle::SpalteQF, false);
        benchmark::DoNotOptimize(t.zeilen());
        state.PauseTiming();
        t = ReihenTabelle(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SortierenQF)->Unit(benchmark::kMillisecond);
