// ombrelo-cli doppelte: a row file read into a workbench field, its repeated
// rows deleted as "Doppelte löschen" does, and the field written as
// "Tippreihen speichern..." writes it.

#include "Befehl.h"

#include "rows/Tippverw.h"

#include <ostream>

namespace ombrelo::cli {

int doppelte(const std::vector<std::string>& args, Umgebung& u) {
    if (args.empty() || args[0].starts_with("--"))
        throw Eingabefehler("Bitte geben Sie eine Tippreihen-Datei an: "
                            "ombrelo-cli doppelte DATEI [--csv]");
    const std::string pfad = args[0];
    const Optionen o(std::vector<std::string>(args.begin() + 1, args.end()), {}, {"--csv"});
    const std::string feld = feldAusDatei(pfad);
    if (feld.empty()) throw Eingabefehler(leeresFeldMeldung());
    const DoppelteErgebnis d = doppelteLoeschen(feld);
    u.aus << mitteAusgeben(o, d.text);
    u.fehler << doppelteMeldung(d.geloescht) << '\n';
    return 0;
}

} // namespace ombrelo::cli
