// ombrelo-cli chancen: what the rows of a file are worth: their guarantee
// inside the structure of a slider file, and per rank the outcomes, the
// probability and the expected winning rows with the matchday's tendencies.

#include "Befehl.h"

#include "display/SpieltagAnzeige.h"
#include "display/Zahlformat.h"
#include "generate/Generator.h"
#include "systems/Garantie.h"

#include <ostream>

namespace ombrelo::cli {

int chancen(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--reihen", "--slider", "--spieltag"}, {});
    const std::string pfad = o.wert("--reihen");
    const ReihenDateiInhalt inhalt = tippreihenAusDatei(pfad);
    std::vector<Tippreihe> reihen;
    for (int r = 1; r <= inhalt.tabelle.zeilen(); ++r)
        if (Tippreihe t; inhalt.tabelle.reihe(r, t)) reihen.push_back(t);
    if (reihen.empty())
        throw Eingabefehler("In der Datei \"" + pfad +
                            "\" stehen keine Tippreihen.\n\nIch breche erst einmal ab.");

    std::optional<ZeichenMasken> struktur;
    if (o.hat("--slider")) {
        const TSlider werte = sliderAusDatei(o.wert("--slider"));
        if (const std::string fehler = generatorFehler(werte, 1); !fehler.empty())
            throw Eingabefehler(fehler);
        struktur = maskenAusSlider(werte);
    }
    Wahrscheinlichkeiten w = gleichverteilt();
    Ergebnisse erg{};
    if (o.hat("--spieltag")) {
        const TSpieltag s = spieltagAusDatei(o.wert("--spieltag"));
        w = wahrscheinlichkeitenAusSpieltag(s);
        erg = ergebnisseNachLaden(s);
    }

    const Gewinnchancen c = chancenBerechnen(reihen, struktur, w, erg);
    if (struktur) u.aus << "Garantie;" << c.verteilung.garantie << '\n';
    static constexpr const char* Namen[RangAnzahl] = {"I", "II", "III", "IV"};
    for (std::size_t r = 0; r < RangAnzahl; ++r)
        u.aus << Namen[r] << ';' << static_cast<std::int64_t>(c.verteilung.ausgaenge[r]) << ';'
              << formatDezimal(c.genau[r] * 100, 6) << ';' << formatDezimal(c.gewinnreihen[r], 6)
              << '\n';
    return 0;
}

} // namespace ombrelo::cli
