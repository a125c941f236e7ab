// ombrelo-cli quotenfaktor: the odds factor of every row of a row file on a
// matchday, as the main table's column shows it, and the matchday's span as
// the span panel shows it right after the load.

#include "Befehl.h"

#include <ostream>

namespace ombrelo::cli {

int quotenfaktor(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--reihen", "--spieltag"}, {});
    ReihenDateiInhalt inhalt = tippreihenAusDatei(o.wert("--reihen"));
    const std::string pfad = o.wert("--spieltag");
    const TSpieltag s = spieltagAusDatei(pfad);

    const QuotenSpanne spanne = spanneOderFehler(s, pfad);

    ReihenTabelle& t = inhalt.tabelle;
    double QFmin = 0, QFmax = 0;
    QFschreiben(t, ReihenTabelle::SpalteQF, s.tendenz, QFmin, QFmax);
    for (int r = 1; r <= t.zeilen(); ++r) {
        u.aus << t.zelle(r, ReihenTabelle::SpalteNr);
        for (int g = 1; g <= Spiele; ++g)
            u.aus << ';' << t.zelle(r, g);
        u.aus << ';' << t.zelle(r, ReihenTabelle::SpalteQF) << '\n';
    }
    u.aus << "Spanne;" << spanne.LLach << ';' << spanne.LTrau << '\n';
    return 0;
}

} // namespace ombrelo::cli
