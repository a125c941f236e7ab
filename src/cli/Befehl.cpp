#include "Befehl.h"

#include "generate/Generator.h"
#include "generate/SliderRegeln.h"
#include "evaluate/SpieltagAnzeige.h"
#include "model/Struktur.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ombrelo::cli {

Optionen::Optionen(const std::vector<std::string>& args, const std::vector<std::string>& schalter) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) throw Eingabefehler("Unbekanntes Argument: " + a);
        bool istSchalter = false;
        for (const auto& s : schalter) istSchalter |= s == a;
        if (istSchalter) {
            werte_[a] = "1";
        } else {
            if (i + 1 >= args.size()) throw Eingabefehler("Zur Option " + a + " fehlt der Wert.");
            werte_[a] = args[++i];
        }
    }
}

std::string Optionen::wert(const std::string& name) const {
    auto it = werte_.find(name);
    if (it == werte_.end()) throw Eingabefehler("Die Option " + name + " fehlt.");
    return it->second;
}

long long Optionen::zahl(const std::string& name, long long min) const {
    const std::string t = wert(name);
    std::size_t ende = 0;
    long long v = 0;
    try {
        v = std::stoll(t, &ende);
    } catch (const std::exception&) {
        ende = 0;
    }
    if (t.empty() || ende != t.size() || v < min || !std::isdigit(static_cast<unsigned char>(t[0])))
        throw Eingabefehler("Der Wert \"" + t + "\" der Option " + name +
                            " ist keine ganze Zahl ab " + std::to_string(min) + ".");
    return v;
}

std::vector<std::uint8_t> dateiLesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) throw Eingabefehler("Die Datei \"" + pfad + "\" kann nicht gelesen werden.");
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::unique_ptr<Zufall> zufallAus(const Optionen& o) {
    if (o.hat("--seed")) return std::make_unique<Zufall>(static_cast<std::uint64_t>(o.zahl("--seed", 0)));
    return std::make_unique<Zufall>();
}

TSlider sliderAusDatei(const std::string& pfad) {
    const auto daten = dateiLesen(pfad);
    const auto satz = sliderAusBytes(daten);
    if (!satz)
        throw Eingabefehler("Die Slider-Datei \"" + pfad + "\" ist zu kurz (" + std::to_string(daten.size()) +
                            " statt " + std::to_string(TSliderGroesse) + " Bytes).");
    StrukturLagen lagen;
    SliderModell modell(lagen);
    modell.uebernehmen(*satz);
    return modell.werte();
}

SystemStruktur systemAusSliderDatei(const Optionen& o) {
    const TSlider werte = sliderAusDatei(o.wert("--slider"));
    // a game without any sign would give no rows at all
    if (const std::string fehler = generatorFehler(werte, 1); !fehler.empty())
        throw Eingabefehler(fehler);
    auto zufall = zufallAus(o);
    return StrukturAufnehmen(werte, o.hat("--original"), *zufall);
}

ReihenDateiInhalt reihenAusDatei(const std::string& pfad) {
    std::optional<ReihenDateiInhalt> inhalt;
    try {
        inhalt = reihenDateiOeffnen(pfad);
    } catch (const DateiFehler& e) {
        throw Eingabefehler(e.what());
    }
    // The window reads a missing file as nothing; here it is a mistyped name.
    if (!inhalt) throw Eingabefehler("Die Datei \"" + pfad + "\" gibt es nicht.");
    return std::move(*inhalt);
}

ReihenDateiInhalt tippreihenAusDatei(const std::string& pfad) {
    ReihenDateiInhalt inhalt = reihenAusDatei(pfad);
    if (const std::string m = keinTippzeichenMeldung(inhalt, pfad); !m.empty())
        throw Eingabefehler(m);
    return inhalt;
}

TSpieltag spieltagAusDatei(const std::string& pfad) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status st = fs::status(pfad, fehler);
    if (st.type() == fs::file_type::not_found)
        throw Eingabefehler("Die Spieltag-Datei \"" + pfad + "\" gibt es nicht.");
    if (fehler || fs::is_directory(st)) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    std::ifstream f(pfad, std::ios::binary);
    if (!f) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    const std::vector<std::uint8_t> daten{std::istreambuf_iterator<char>(f),
                                          std::istreambuf_iterator<char>()};
    if (f.bad()) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    SpieltagOderFehler r = spieltagAusBytes(daten, pfad);
    if (!r) throw Eingabefehler(r.fehler);
    return std::move(*r.spieltag);
}

QuotenSpanne spanneOderFehler(const TSpieltag& s, const std::string& pfad) {
    try {
        return Quotenspanne(s.tendenz, s.Rang, ergebnisseNachLaden(s));
    } catch (const std::out_of_range& e) {
        throw Eingabefehler("Die Spieltag-Datei \"" + pfad + "\" ist ungültig: " + e.what() +
                            "\n\nIch breche erst einmal ab.");
    }
}

} // namespace ombrelo::cli
