#include "Befehl.h"

#include "display/SpieltagAnzeige.h"
#include "generate/Generator.h"
#include "generate/SliderRegeln.h"
#include "model/Struktur.h"
#include "rows/ReihenText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace ombrelo::cli {

namespace {

bool enthaelt(const std::vector<std::string>& namen, const std::string& name) {
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// Rows per piece of output: a table's worth, so that a full system of 1.6
// million rows never needs a table or a text of all of them at once.
constexpr std::size_t Stueck = TabellenGrenze - 1;

} // namespace

Optionen::Optionen(const std::vector<std::string>& args, const std::vector<std::string>& mitWert,
                   const std::vector<std::string>& schalter) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) throw Eingabefehler("Unbekanntes Argument: " + a);
        if (enthaelt(schalter, a)) {
            werte_[a] = "1";
        } else if (enthaelt(mitWert, a)) {
            if (i + 1 >= args.size()) throw Eingabefehler("Zur Option " + a + " fehlt der Wert.");
            werte_[a] = args[++i];
        } else {
            throw Eingabefehler("Unbekannte Option: " + a);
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

std::vector<std::uint8_t> dateiLesen(const std::string& pfad, const std::string& art) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status st = fs::status(pfad, fehler);
    if (st.type() == fs::file_type::not_found)
        throw Eingabefehler("Die " + art + " \"" + pfad + "\" gibt es nicht.");
    // A folder fails inside the stream library, a pipe or terminal would wait
    // for input: only a regular file is read.
    if (fehler || !fs::is_regular_file(st)) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    std::ifstream f(pfad, std::ios::binary);
    if (!f) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    std::vector<std::uint8_t> daten;
    try {
        daten.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    }
    if (f.bad()) throw Eingabefehler(dateiUnlesbarMeldung(pfad));
    return daten;
}

void reihenAusgeben(const Optionen& o, const std::vector<Tippreihe>& reihen, Umgebung& u) {
    if (!o.hat("--csv")) {
        u.aus << reihenAlsText(reihen);
        return;
    }
    ReihenTabelle t(0);
    for (std::size_t i = 0; i < reihen.size(); i += Stueck) {
        const auto von = reihen.begin() + static_cast<std::ptrdiff_t>(i);
        const auto n = static_cast<std::ptrdiff_t>(std::min(Stueck, reihen.size() - i));
        t.setzeReihen({von, von + n});
        u.aus << GridAlsCsv(t);
    }
}

void vollsystemAusgeben(const Optionen& o, const SystemStruktur& s, Umgebung& u) {
    std::vector<TErg> Alle13er;
    const std::vector<Tippreihe> reihen = VollsystemEntwickeln(s, Alle13er);
    if (s.N < TabellenGrenze) {
        reihenAusgeben(o, reihen, u);
        return;
    }
    mengenAusgeben(o, Alle13er, u);
}

void mengenAusgeben(const Optionen& o, const std::vector<TErg>& Alle13er, Umgebung& u) {
    // held as cell sets, as the program holds a system this large
    std::vector<Tippreihe> stueck;
    for (std::size_t i = 0; i < Alle13er.size(); i += Stueck) {
        stueck.clear();
        for (std::size_t k = i; k < std::min(i + Stueck, Alle13er.size()); ++k)
            stueck.push_back(*ergZuReihe(Alle13er[k]));
        reihenAusgeben(o, stueck, u);
    }
}

std::unique_ptr<Zufall> zufallAus(const Optionen& o) {
    if (o.hat("--seed"))
        return std::make_unique<Zufall>(static_cast<std::uint64_t>(o.zahl("--seed", 0)));
    return std::make_unique<Zufall>();
}

TSlider sliderAusDatei(const std::string& pfad) {
    const auto daten = dateiLesen(pfad, "Slider-Datei");
    const auto satz = sliderAusBytes(daten);
    if (!satz)
        throw Eingabefehler("Die Slider-Datei \"" + pfad + "\" ist zu kurz (" +
                            std::to_string(daten.size()) + " statt " +
                            std::to_string(TSliderGroesse) + " Bytes).");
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
    // Read as the window reads it, except that a missing file is a mistyped
    // name here, where the window takes it for nothing to read.
    const std::vector<std::uint8_t> daten = dateiLesen(pfad, "Datei");
    const std::string_view bytes(reinterpret_cast<const char*>(daten.data()), daten.size());
    return reihenDateiLesen(bytes, std::filesystem::path(pfad).filename().string());
}

ReihenDateiInhalt tippreihenAusDatei(const std::string& pfad) {
    ReihenDateiInhalt inhalt = reihenAusDatei(pfad);
    if (const std::string m = keinTippzeichenMeldung(inhalt, pfad); !m.empty())
        throw Eingabefehler(m);
    return inhalt;
}

TSpieltag spieltagAusDatei(const std::string& pfad) {
    const std::vector<std::uint8_t> daten = dateiLesen(pfad, "Spieltag-Datei");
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
