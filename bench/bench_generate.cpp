#include "generate/Generator.h"
#include "generate/Vollsystem.h"

#include <benchmark/benchmark.h>

using namespace ombrelo;

static void BM_Generieren(benchmark::State& state) {
    const int a = static_cast<int>(state.range(0));
    Zufall z;
    const GeneratorPlan p = generatorPlanen(sliderAlle(12), a);
    for (auto _ : state)
        benchmark::DoNotOptimize(generatorAusfuehren(p, z));
}
BENCHMARK(BM_Generieren)->Arg(72)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Generieren)->Arg(99999)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_VollsystemSpeicher(benchmark::State& state) {
    Zufall z(1);
    const SystemStruktur s = StrukturAufnehmen(sliderAlle(12), true, z);
    std::vector<TErg> alle;
    for (auto _ : state) {
        VollsystemMengen(s, alle);
        benchmark::DoNotOptimize(alle.data());
    }
}
BENCHMARK(BM_VollsystemSpeicher)->Unit(benchmark::kMillisecond);
