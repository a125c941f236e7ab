// ombrelo-cli system: an own reduced system for the structure of a slider
// file, found by the system search and proven by the exhaustive check.

#include "Befehl.h"

#include "display/Zahlformat.h"
#include "generate/Generator.h"
#include "systems/SystemSuche.h"

#include <ostream>

namespace ombrelo::cli {

int eigenesSystem(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--slider", "--garantie", "--sekunden", "--seed"}, {"--csv"});
    const TSlider werte = sliderAusDatei(o.wert("--slider"));
    // a game without any sign has no outcome to cover
    if (const std::string fehler = generatorFehler(werte, 1); !fehler.empty())
        throw Eingabefehler(fehler);
    SystemAuftrag a;
    a.struktur = maskenAusSlider(werte);
    if (o.hat("--garantie")) {
        const std::string g = o.wert("--garantie");
        if (g != "12" && g != "11")
            throw Eingabefehler("Die Garantie \"" + g +
                                "\" gibt es nicht: 12 oder 11 Richtige.\n\nIch breche erst "
                                "einmal ab.");
        a.garantie = std::stoi(g);
    }
    a.sekunden = o.hat("--sekunden") ? static_cast<double>(o.zahl("--sekunden", 0, 86400)) : 10.0;
    a.seed = o.hat("--seed") ? o.zahl("--seed", 0, UINT64_MAX) : Zufall().naechste();
    const std::atomic<bool> stop{false};
    const SystemErgebnis e = systemSuchen(a, stop);
    if (e.reihen.empty())
        throw std::runtime_error("Die Systemsuche hat kein geprüftes System gefunden.");
    reihenAusgeben(o, e.reihen, u);
    u.fehler << formatGanz(static_cast<std::int64_t>(e.reihen.size())) << " Tippreihen, Garantie "
             << e.garantie << " Richtige\n";
    return 0;
}

} // namespace ombrelo::cli
