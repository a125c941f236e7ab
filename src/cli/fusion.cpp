// ombrelo-cli fusion: two row files read into the workbench's left and right
// fields, merged (or their common rows listed), and the middle field written
// as "Tippreihen speichern..." writes it.

#include "Befehl.h"

#include "rows/Tippverw.h"

#include <ostream>

namespace ombrelo::cli {

std::string feldAusDatei(const std::string& pfad) {
    const std::vector<std::uint8_t> daten = dateiLesen(pfad, "Datei");
    return dateiAlsFeldText(
        std::string_view(reinterpret_cast<const char*>(daten.data()), daten.size()));
}

std::string mitteAusgeben(const Optionen& o, const std::string& mitte) {
    const SpeicherErgebnis s =
        speicherText(mitte, o.hat("--csv") ? SpeicherFormat::Csv : SpeicherFormat::Text);
    if (s.fehlerZeile) throw Eingabefehler(zeileOhneTippzeichenMeldung(*s.fehlerZeile));
    return s.bytes;
}

int fusion(const std::vector<std::string>& args, Umgebung& u) {
    const Optionen o(args, {"--links", "--rechts"}, {"--gemeinsame", "--csv"});
    const std::string links = feldAusDatei(o.wert("--links"));
    const std::string rechts = feldAusDatei(o.wert("--rechts"));
    if (const auto meldung = fusionLeerMeldung(links, rechts)) throw Eingabefehler(*meldung);
    const FusionErgebnis e =
        o.hat("--gemeinsame") ? gemeinsameAuflisten(links, rechts) : zusammenfuehren(links, rechts);
    u.aus << mitteAusgeben(o, e.mitte);
    u.fehler << "Doppelt;" << e.doppelt << '\n';
    return 0;
}

} // namespace ombrelo::cli
