// ombrelo-cli quotenfaktor: the odds factor of every row of a row file on a
// matchday, as the main table's column shows it, and the matchday's span as
// the span panel shows it right after the load.

#include "Befehl.h"

#include "display/Zahlformat.h"

#include <ostream>

namespace ombrelo::cli {

int quotenfaktor(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--reihen", "--spieltag"}, {});
    ReihenDateiInhalt inhalt = tippreihenAusDatei(o.wert("--reihen"));
    const std::string pfad = o.wert("--spieltag");
    const TSpieltag s = spieltagAusDatei(pfad);

    const QuotenSpanne spanne = spanneOderFehler(s, pfad);

    // Every cell holds a sign (checked on reading): the factor is computed
    // and written as QFschreiben writes it into the table's column.
    const ReihenTabelle& t = inhalt.tabelle;
    const QFFaktoren f = QFFaktorenVon(s.tendenz);
    char text[DezimalPlatz];
    u.aus.streamen();
    std::string& p = u.aus.puffer();
    for (int r = 1; r <= t.zeilen(); ++r) {
        Tippreihe reihe{};
        t.reihe(r, reihe);
        zelleAnhaengen(p, t, r, ReihenTabelle::SpalteNr);
        for (int g = 0; g < Spiele; ++g) {
            p += ';';
            p += zeichenChar(reihe[g]);
        }
        p += ';';
        p.append(text, QAnzeigeIn(text, Quotenfaktor(f, reihe)));
        p += '\n';
        u.aus.weiter();
    }
    u.aus << "Spanne;" << spanne.LLach << ';' << spanne.LTrau << '\n';
    return 0;
}

} // namespace ombrelo::cli
