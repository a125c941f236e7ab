// ombrelo-cli spieltag: a matchday file as text, the fields a load puts on
// the main window, one line per game.

#include "Befehl.h"

#include "display/SpieltagText.h"
#include "display/Zahlformat.h"
#include "model/Datum.h"

#include <ostream>

namespace ombrelo::cli {

namespace {

// Team names are free text: a field holding the separator or a quote is
// quoted as in CSV, so that every line keeps its fields.
std::string feld(const std::string& s) {
    return s.find_first_of(";\"\r\n") == std::string::npos ? s : inAnfuehrung(s);
}

std::string rangBuchstabe(int rang) {
    if (rang >= 1 && rang <= 3) return std::string(1, static_cast<char>('A' + rang - 1));
    return {};
}

} // namespace

int spieltag(const std::vector<std::string>& args, Umgebung& u) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0)
        throw Eingabefehler("Bitte geben Sie genau eine Spieltag-Datei an: "
                            "ombrelo-cli spieltag DATEI.sptag");
    const TSpieltag s = spieltagAusDatei(args[0]);
    spanneOderFehler(s, args[0]);

    u.aus << "Spieltag;" << SpieltagSpanne(s.datum) << '\n';
    u.aus << "Spiel;Paarung;Anpfiff;Tendenz 1;Tendenz 0;Tendenz 2;Rang 1;Rang 0;Rang 2;"
             "beendet;gelost;Tore;Ergebnis\n";
    for (int i = 1; i <= Spiele; ++i) {
        u.aus << i << ';' << feld(paarungText(s, i)) << ';';
        if (!anpfiffText(s.anpfiff[i]).empty()) {
            std::string wochentag, zeit;
            DateundTimeSplit(s.anpfiff[i], wochentag, zeit);
            u.aus << wochentag << ' ' << LTagText(s.anpfiff[i]) << ' ' << zeit;
        }
        for (int k = 1; k <= 3; ++k)
            u.aus << ';' << formatDezimal(s.tendenz[i][k], 1);
        for (int k = 1; k <= 3; ++k)
            u.aus << ';' << rangBuchstabe(s.tendnum[i][k]);
        u.aus << ';' << (s.spEnde[i] ? "ja" : "nein") << ';' << (s.auslosung[i] ? "ja" : "nein")
              << ';';
        // goals and sign only for a finished game, as the window shows them
        if (s.spEnde[i])
            u.aus << s.ergebnis[i][1] << ':' << s.ergebnis[i][2] << ';'
                  << static_cast<int>(s.toto[i]);
        else
            u.aus << ';';
        u.aus << '\n';
    }
    return 0;
}

} // namespace ombrelo::cli
