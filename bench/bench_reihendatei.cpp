#include "model/Zufall.h"
#include "rows/ReihenDatei.h"
#include "rows/ReihenText.h"
#include "rows/Zwischenablage.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <benchmark/benchmark.h>

using namespace ombrelo;

namespace {

// the largest table the main window shows
ReihenTabelle volleTabelle() {
    Zufall z(5);
    std::vector<Tippreihe> rs(99999);
    for (auto& r : rs)
        r = reiheAusCode(z.unter(ReihenCodes));
    ReihenTabelle t;
    t.setzeReihen(rs);
    return t;
}

} // namespace

static void BM_TextdateiLesen(benchmark::State& state) {
    const std::string bytes = GridtoSpielschein(volleTabelle());
    for (auto _ : state)
        benchmark::DoNotOptimize(reihenDateiLesen(bytes, "r.txt"));
}
BENCHMARK(BM_TextdateiLesen)->Unit(benchmark::kMillisecond);

static void BM_CsvLesen(benchmark::State& state) {
    const std::string bytes = GridAlsCsv(volleTabelle());
    for (auto _ : state)
        benchmark::DoNotOptimize(reihenDateiLesen(bytes, "r.csv"));
}
BENCHMARK(BM_CsvLesen)->Unit(benchmark::kMillisecond);

static void BM_TextdateiSchreiben(benchmark::State& state) {
    const ReihenTabelle t = volleTabelle();
    for (auto _ : state)
        benchmark::DoNotOptimize(GridtoSpielschein(t));
}
BENCHMARK(BM_TextdateiSchreiben)->Unit(benchmark::kMillisecond);

static void BM_CsvSchreiben(benchmark::State& state) {
    const ReihenTabelle t = volleTabelle();
    for (auto _ : state)
        benchmark::DoNotOptimize(GridAlsCsv(t));
}
BENCHMARK(BM_CsvSchreiben)->Unit(benchmark::kMillisecond);

static void BM_ZwischenablageEinfuegen(benchmark::State& state) {
    const std::string text = GridinZwischenablage(volleTabelle());
    for (auto _ : state)
        benchmark::DoNotOptimize(zwischenablageZerlegen(text, false));
}
BENCHMARK(BM_ZwischenablageEinfuegen)->Unit(benchmark::kMillisecond);

// a million lines with a letter in every cell: all of them odd cell text
static void BM_BuchstabenLesen(benchmark::State& state) {
    std::string bytes;
    for (int r = 0; r < 1'000'000; ++r)
        bytes += "a,b,c,d,e,f,g,h,i,j,k,l,m\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(reihenDateiLesen(bytes, "r.txt"));
}
BENCHMARK(BM_BuchstabenLesen)->Unit(benchmark::kMillisecond);
namespace {

// The largest full system as a text file, 1,594,323 rows (43 MB).
std::string vollsystemDatei() {
    static const std::string pfad = [] {
        std::vector<Tippreihe> rs(ReihenCodes);
        for (std::uint32_t c = 0; c < ReihenCodes; ++c)
            rs[c] = reiheAusCode(c);
        const std::string p =
            (std::filesystem::temp_directory_path() / "ombrelo_bench_voll.txt").string();
        std::ofstream(p, std::ios::binary) << reihenAlsText(rs);
        return p;
    }();
    return pfad;
}

} // namespace

// from the file into a table, the file read included
static void BM_VollsystemDateiLesen(benchmark::State& state) {
    const std::string pfad = vollsystemDatei();
    for (auto _ : state)
        benchmark::DoNotOptimize(reihenDateiOeffnen(pfad));
}
BENCHMARK(BM_VollsystemDateiLesen)->Unit(benchmark::kMillisecond);

// the same bytes through the general reader, for comparison
static void BM_VollsystemAllgemeinLesen(benchmark::State& state) {
    std::ifstream f(vollsystemDatei(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    for (auto _ : state)
        benchmark::DoNotOptimize(reihenDateiLesenAllgemein(bytes, "voll.txt"));
}
BENCHMARK(BM_VollsystemAllgemeinLesen)->Unit(benchmark::kMillisecond);
