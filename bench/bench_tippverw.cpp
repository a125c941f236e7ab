// The merge workbench's text operations on fields of 100,000 rows.

#include "model/Tippreihe.h"
#include "model/Zufall.h"
#include "rows/Tippverw.h"

#include <benchmark/benchmark.h>

using namespace ombrelo;

namespace {

// n rows, signs separated by blanks, as a field shows a read row file; the
// codes are drawn from a range small enough that about a third repeat
std::string feld(std::uint32_t seed, int n, std::uint32_t codes, char trenner) {
    Zufall z(seed);
    std::string t;
    for (int i = 0; i < n; ++i) {
        if (i > 0) t += '\n';
        const std::string r = reihenText(reiheAusCode(z.unter(codes)));
        for (std::size_t k = 0; k < r.size(); ++k) {
            if (k > 0) t += trenner;
            t += r[k];
        }
    }
    return t;
}

} // namespace

static void BM_Zusammenfuehren(benchmark::State& state) {
    // the right rows in another layout, so the separator conversion runs too
    const std::string links = feld(1, 100000, 200000, ' ');
    const std::string rechts = feld(2, 100000, 200000, ',');
    int doppelt = 0;
    for (auto _ : state) {
        const FusionErgebnis e = zusammenfuehren(links, rechts);
        doppelt = e.doppelt;
        benchmark::DoNotOptimize(e.mitte.data());
    }
    state.counters["Doppelt"] = doppelt;
}
BENCHMARK(BM_Zusammenfuehren)->Unit(benchmark::kMillisecond);

static void BM_GemeinsameAuflisten(benchmark::State& state) {
    const std::string links = feld(1, 100000, 200000, ' ');
    const std::string rechts = feld(2, 100000, 200000, ',');
    for (auto _ : state)
        benchmark::DoNotOptimize(gemeinsameAuflisten(links, rechts).mitte.data());
}
BENCHMARK(BM_GemeinsameAuflisten)->Unit(benchmark::kMillisecond);

static void BM_DoppelteLoeschen(benchmark::State& state) {
    const std::string text = feld(3, 100000, 150000, ' ');
    int geloescht = 0;
    for (auto _ : state) {
        const DoppelteErgebnis d = doppelteLoeschen(text);
        geloescht = d.geloescht;
        benchmark::DoNotOptimize(d.text.data());
    }
    state.counters["Geloescht"] = geloescht;
}
BENCHMARK(BM_DoppelteLoeschen)->Unit(benchmark::kMillisecond);

static void BM_SpeicherText(benchmark::State& state) {
    const std::string text = feld(4, 100000, ReihenCodes, ' ');
    for (auto _ : state)
        benchmark::DoNotOptimize(speicherText(text, SpeicherFormat::Csv).bytes.data());
}
BENCHMARK(BM_SpeicherText)->Unit(benchmark::kMillisecond);
