// ombrelo-cli vew: the rows of the VEW system that matches the structure of
// a slider file.

#include "Befehl.h"

#include "generate/Vew.h"
#include "generate/Vollsystem.h"

#include <ostream>

namespace ombrelo::cli {
namespace {

std::string anzahl(int n, const char* einzahl, const char* mehrzahl) {
    return std::to_string(n) + " " + (n == 1 ? einzahl : mehrzahl);
}

} // namespace

int vew(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--slider", "--seed"}, {"--original", "--csv"});
    const SystemStruktur s = systemAusSliderDatei(o);
    const int l = vewPassend(s.Z, s.D);
    if (l == 0)
        throw Eingabefehler("Zur Struktur aus " + anzahl(Spiele - s.Z - s.D, "Bank", "Bänken") +
                            ", " + anzahl(s.Z, "Zweiweg", "Zweiwegen") + " und " +
                            anzahl(s.D, "Dreiweg", "Dreiwegen") +
                            " passt keines der VEW-Systeme.\n\nIch breche erst einmal ab.");
    reihenAusgeben(o, VEWAnwenden(s, l), u);
    return 0;
}

} // namespace ombrelo::cli
