// ombrelo-cli reihen: a row file read as "Tippreihen einlesen..." does, written
// back as a tip-row text file or a CSV file.

#include "Befehl.h"

#include <ostream>

namespace ombrelo::cli {

int reihen(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--reihen"}, {"--csv"});
    const std::string pfad = o.wert("--reihen");
    const ReihenDateiInhalt inhalt = reihenAusDatei(pfad);
    // A conversion tool: rows without signs are written all the same.
    if (const auto p = keinTippzeichenInDatei(inhalt))
        u.fehler << "Warnung: " << keinTippzeichenSatz(pfad, *p) << '\n';
    const ReihenTabelle& t = inhalt.tabelle;
    const auto stueck = static_cast<int>(ZeilenJeStueck);
    u.aus.streamen();
    for (int von = 1; von <= t.zeilen(); von += stueck) {
        GridAnhaengen(u.aus.puffer(), t, von, von + stueck - 1, o.hat("--csv"));
        u.aus.weiter();
    }
    return 0;
}

} // namespace ombrelo::cli
