// ombrelo-cli generieren: "Tippreihen generieren" from a slider file.

#include "Befehl.h"

#include "generate/Generator.h"
#include "generate/Vollsystem.h"

#include <ostream>

namespace ombrelo::cli {

int generieren(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--slider", "--anzahl", "--seed"}, {"--csv"});
    const TSlider werte = sliderAusDatei(o.wert("--slider"));
    const int a = static_cast<int>(o.zahl("--anzahl", 1, 2'000'000'000));
    auto zufall = zufallAus(o);

    if (const std::string fehler = generatorFehler(werte, a); !fehler.empty())
        throw Eingabefehler(fehler);
    const GeneratorPlan plan = generatorPlanen(werte, a);
    if (plan.uebergabe != Uebergabe::Keine) {
        vollsystemAusgeben(o, StrukturAufnehmen(werte, false, *zufall), u);
        u.fehler << uebergabeMeldung(plan.uebergabe) << '\n';
        return 0;
    }
    if (!plan.warnung.empty()) u.fehler << plan.warnung << '\n';
    const GeneratorLauf lauf = generatorAusfuehren(plan, *zufall);
    if (const std::string t = trickserMeldung(lauf.doppanz); !t.empty()) u.fehler << t << '\n';
    reihenAusgeben(o, lauf.reihen, u);
    return 0;
}

} // namespace ombrelo::cli
