// Row counts the system search reaches per structure within its budget:
//   systeme_tabelle [seconds per structure] [threads] [Z D [tabu steps]]
// Prints one line per structure: two-ways, three-ways, VEW rows, found rows,
// proven guarantee.

#include "generate/Vew.h"
#include "systems/Garantie.h"
#include "systems/SystemSuche.h"

#include <cstdio>
#include <cstdlib>

using namespace ombrelo;

namespace {

ZeichenMasken struktur(int Z, int D) {
    ZeichenMasken m{};
    for (int g = 1; g <= Spiele; ++g)
        m[g] = g <= Z ? 0b011 : g <= Z + D ? 0b111 : 0b010;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    const double sekunden = argc > 1 ? std::atof(argv[1]) : 10;
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 0;
    struct Fall {
        int Z, D, vew;
    };
    std::vector<Fall> faelle;
    for (int l = 1; l <= VEWAnzahl; ++l)
        faelle.push_back({VEW[l].ZW, VEW[l].DW, VEW[l].TR});
    // optional: only the structure with Z two-ways and D three-ways
    if (argc > 4)
        faelle = {{std::atoi(argv[3]), std::atoi(argv[4]),
                   vewPassend(std::atoi(argv[3]), std::atoi(argv[4]))
                       ? VEW[vewPassend(std::atoi(argv[3]), std::atoi(argv[4]))].TR
                       : 0}};
    const std::uint32_t tabu = argc > 5 ? static_cast<std::uint32_t>(std::atoi(argv[5])) : 0;
    const std::uint64_t schritte =
        argc > 6 ? static_cast<std::uint64_t>(std::atoll(argv[6])) : 400000;
    std::size_t summe = 0, summeVew = 0;
    std::printf("ZW;DW;VEW;gefunden;Garantie\n");
    for (const Fall& f : faelle) {
        SystemAuftrag a;
        a.struktur = struktur(f.Z, f.D);
        a.sekunden = sekunden;
        a.threads = threads;
        a.seed = 1;
        a.tabuLaenge = tabu;
        a.schritte = schritte;
        const std::atomic<bool> stop{false};
        const SystemErgebnis e = systemSuchen(a, stop);
        summe += e.reihen.size();
        summeVew += static_cast<std::size_t>(f.vew);
        std::printf("%d;%d;%d;%zu;%d\n", f.Z, f.D, f.vew, e.reihen.size(), e.garantie);
        std::fflush(stdout);
    }
    std::printf("Summe;;%zu;%zu;\n", summeVew, summe);
}
