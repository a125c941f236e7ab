// ombrelo-cli spieltag-erstellen: a matchday file from a CSV file of the
// pairings, kick-offs and odds.

#include "Befehl.h"

#include "input/SpieltagCsv.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ombrelo::cli {

namespace {

// Written beside the target and renamed over it, so that a failed write
// leaves an existing file as it was.
void sicherSchreiben(const std::string& pfad, const std::vector<std::uint8_t>& daten) {
    namespace fs = std::filesystem;
    const std::string fehler = "Die Spieltag-Datei \"" + pfad +
                               "\" kann nicht geschrieben werden.\n\nIch breche erst einmal ab.";
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) throw Eingabefehler(fehler);
    const fs::path temp = fs::path(pfad).concat(".tmp-ombrelo");
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(daten.data()),
                static_cast<std::streamsize>(daten.size()));
        f.close();
        if (!f) {
            fs::remove(temp, ec);
            throw Eingabefehler(fehler);
        }
    }
    fs::rename(temp, pfad, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw Eingabefehler(fehler);
    }
}

} // namespace

int spieltagErstellen(const std::vector<std::string>& args, Umgebung& /*u*/) {
    const Optionen o(args, {"--aus", "--datei"}, {});
    const std::string aus = o.wert("--aus");
    const std::string ziel = o.wert("--datei");
    const std::vector<std::uint8_t> daten = dateiLesen(aus, "CSV-Datei");
    const std::string_view text(reinterpret_cast<const char*>(daten.data()), daten.size());
    const SpieltagOderFehler s = spieltagAusCsv(text, aus);
    if (!s) throw Eingabefehler(s.fehler);
    sicherSchreiben(ziel, spieltagZuBytes(*s.spieltag));
    return 0;
}

} // namespace ombrelo::cli
