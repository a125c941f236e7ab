// ombrelo-cli vollsystem: every row the sliders of a file allow, as the
// full-system button produces them.

#include "Befehl.h"

#include "display/Zahlformat.h"
#include "generate/Vollsystem.h"

#include <ostream>

namespace ombrelo::cli {

int vollsystem(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--slider", "--seed"}, {"--original", "--csv"});
    const SystemStruktur s = systemAusSliderDatei(o);
    if (s.N >= TabellenGrenze)
        u.fehler << "Hinweis: " << formatGanz(s.N)
                 << " Tippreihen sind mehr, als die Tabelle des Programms anzeigen kann (höchstens "
                 << formatGanz(TabellenGrenze - 1) << "); hier werden alle ausgegeben.\n";
    vollsystemAusgeben(o, s, u);
    return 0;
}

} // namespace ombrelo::cli
