// ombrelo-cli filtern: the row filter on the rows of a file or on the full
// system of a slider file's structure, with the window's defaults or the
// settings of a parameter file.

#include "Befehl.h"

#include "display/Zahlformat.h"
#include "filter/FilPara.h"
#include "filter/Filter.h"

#include <filesystem>
#include <ostream>

namespace ombrelo::cli {

int filtern(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--reihen", "--slider", "--parameter", "--spieltag", "--seed"},
                     {"--csv"});
    if (o.hat("--reihen") == o.hat("--slider"))
        throw Eingabefehler("Genau eine der Optionen --reihen und --slider ist anzugeben.");

    // the rows arrive first
    std::vector<TErg> reihen;
    if (o.hat("--reihen")) {
        const ReihenDateiInhalt inhalt = tippreihenAusDatei(o.wert("--reihen"));
        Tippreihe r{};
        for (int z = 1; z <= inhalt.tabelle.zeilen(); ++z)
            if (inhalt.tabelle.reihe(z, r)) reihen.push_back(reiheZuErg(r));
    } else {
        VollsystemMengen(systemAusSliderDatei(o), reihen);
    }

    FilterUmfeld umfeld;
    FilterEinstellungen e;
    if (o.hat("--spieltag")) {
        const TSpieltag s = spieltagAusDatei(o.wert("--spieltag"));
        umfeld.mitSpieltag = true;
        umfeld.TendM = TendMAusSpieltag(s);
        for (int g = 1; g <= Spiele; ++g)
            for (int k = 1; k <= 3; ++k)
                umfeld.tendenz[g][k] = s.tendenz[g][k];
        if (!reihen.empty()) qfBereicheSetzen(e, qfSpanne(reihen, umfeld.tendenz));
    }
    // then the parameter file, as "Parameter öffnen..." applies it
    if (o.hat("--parameter")) {
        const std::string pfad = o.wert("--parameter");
        const auto daten = dateiLesen(pfad, "Parameter-Datei");
        const FilParaOderFehler p =
            filParaAusBytes(daten, std::filesystem::path(pfad).filename().string());
        if (!p) throw Eingabefehler(p.fehler);
        e = *p.einstellungen;
    }

    auto zufall = zufallAus(o);
    FilterStand stand;
    if (!reihen.empty()) stand = filtern(reihen, e, umfeld, *zufall);

    std::vector<Tippreihe> aus;
    aus.reserve(stand.reihen.size());
    for (TErg r : stand.reihen)
        aus.push_back(mengeZuReihe(r));
    reihenAusgeben(o, aus, u);

    for (const std::string& m : stand.meldungen)
        u.fehler << m << '\n';
    for (std::size_t i = 1; i <= 13; ++i) {
        u.fehler << "PRaus" << i << ';';
        if (stand.PRaus[i]) u.fehler << formatGanz(*stand.PRaus[i]);
        u.fehler << '\n';
    }
    return 0;
}

} // namespace ombrelo::cli
