// ombrelo-cli generieren: "Tippreihen generieren" from a slider file.

#include "Befehl.h"

#include "generate/Generieren.h"

#include <ostream>

namespace ombrelo::cli {

int generieren(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--slider", "--anzahl", "--seed"}, {"--csv"});
    const TSlider werte = sliderAusDatei(o.wert("--slider"));
    const int a = static_cast<int>(o.zahl("--anzahl", 1, 2'000'000'000));
    auto zufall = zufallAus(o);

    const GenerierErgebnis e = Generieren({werte, a, false}, *zufall);
    if (!e.fehler.empty()) throw Eingabefehler(e.fehler);
    if (e.uebergabe != Uebergabe::Keine) {
        if (e.alle13er.empty())
            reihenAusgeben(o, e.reihen, u);
        else
            mengenAusgeben(o, e.alle13er, u);
        u.fehler << uebergabeMeldung(e.uebergabe) << '\n';
        return 0;
    }
    if (!e.warnung.empty()) u.fehler << e.warnung << '\n';
    if (!e.trickser.empty()) u.fehler << e.trickser << '\n';
    reihenAusgeben(o, e.reihen, u);
    return 0;
}

} // namespace ombrelo::cli
