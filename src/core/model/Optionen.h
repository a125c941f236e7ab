#pragma once
// The options file "optionen.ini" as text: sections in square brackets, key
// lines "key=value". Section and key names match without regard to case; the
// first of repeated sections or keys counts. Lines that are neither (blank
// lines, comments, stray text) and every section and key the program does not
// know are kept in their order; written back with CR LF after every line.
// Booleans are "1"/"0"; a missing key or a malformed number reads as the
// default. The text is taken and given as bytes: the caller owns the encoding
// and the file itself.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ombrelo {

struct TextOption {
    std::string_view sektion, schluessel, standard;
};
struct ZahlOption {
    std::string_view sektion, schluessel;
    int standard;
};
struct SchalterOption {
    std::string_view sektion, schluessel;
    bool standard;
};

// Every key of the file with its type and default.
namespace Opt {
inline constexpr TextOption MainAnzahl{"Main", "Anzahl", "72"};
inline constexpr SchalterOption MainOriginal{"Main", "Original", true};
inline constexpr ZahlOption MainStruktur{"Main", "Struktur", 0}; // 0 "Slider", 1 "Tippreihen"
inline constexpr SchalterOption AuswertungSofort{"Auswertung", "sofort", true};
inline constexpr TextOption StartSpieltag{"BeimStartEinlesen", "Spieltag", ""};
inline constexpr TextOption StartSpielschein{"BeimStartEinlesen", "Spielschein", ""};
inline constexpr TextOption StartPositionen{"BeimStartEinlesen", "Positionen", ""};
inline constexpr ZahlOption SpezialRisiko{"Spezial", "Risiko", 2};
inline constexpr ZahlOption SpezialMinuten{"Spezial", "Minuten", 1};
inline constexpr ZahlOption SpezialMarkieren{"Spezial", "Markieren", 0};
inline constexpr SchalterOption SpezialTabs{"Spezial", "Tabs", false};
inline constexpr TextOption DruckFormatdatei{"Druck", "Formatdatei", ""};
inline constexpr ZahlOption DruckReihen{"Druck", "Reihen", 0};
// [1..4]; [0] unused
inline constexpr std::array<SchalterOption, 5> DruckZusatz = {{{"Druck", "", false},
                                                               {"Druck", "Zusatz1", false},
                                                               {"Druck", "Zusatz2", false},
                                                               {"Druck", "Zusatz3", false},
                                                               {"Druck", "Zusatz4", false}}};
inline constexpr SchalterOption DruckScheinNr{"Druck", "ScheinNr", false};
inline constexpr SchalterOption DruckFragen{"Druck", "Fragen", true};
// empty: the screenshot folder
inline constexpr TextOption AbbildPfad{"Abbild", "Pfad", ""};
// base address of the download server; empty: none set up
inline constexpr TextOption OnlineServer{"Online", "Server", ""};

inline constexpr std::string_view Position = "Position"; // keys window name + "-left"/"-top"
} // namespace Opt

using OptionsEintrag = std::variant<TextOption, ZahlOption, SchalterOption>;
inline constexpr std::array<OptionsEintrag, 21> alleOptionen = {
    Opt::MainAnzahl,     Opt::MainOriginal,     Opt::MainStruktur,    Opt::AuswertungSofort,
    Opt::StartSpieltag,  Opt::StartSpielschein, Opt::StartPositionen, Opt::SpezialRisiko,
    Opt::SpezialMinuten, Opt::SpezialMarkieren, Opt::SpezialTabs,     Opt::DruckFormatdatei,
    Opt::DruckReihen,    Opt::DruckZusatz[1],   Opt::DruckZusatz[2],  Opt::DruckZusatz[3],
    Opt::DruckZusatz[4], Opt::DruckScheinNr,    Opt::DruckFragen,     Opt::AbbildPfad,
    Opt::OnlineServer};

struct FensterPosition {
    std::string_view fenster;
    int links, oben;
};
inline constexpr std::array<FensterPosition, 11> FensterPositionen = {{{"FMain", 0, 70},
                                                                       {"FspTag", 0, 70},
                                                                       {"FFilter", 0, 70},
                                                                       {"FZeigen", 0, 70},
                                                                       {"FTippverw", 0, 70},
                                                                       {"FSpezial", 0, 70},
                                                                       {"FAbbild", 0, 70},
                                                                       {"FDetail", 0, 70},
                                                                       {"FDruck", 100, 70},
                                                                       {"FUpdate", 100, 70},
                                                                       {"FKal", 200, 120}}};
// the table's default; a window not in it starts at 0, 70
FensterPosition positionStandard(std::string_view fenster);

class OptionenDatei {
public:
    OptionenDatei() = default; // no file yet
    explicit OptionenDatei(std::string_view text);
    std::string text() const;

    // the value with blanks around removed; nothing when section or key is missing
    std::optional<std::string> wert(std::string_view sektion, std::string_view schluessel) const;
    // replaces the first such key in place, else adds it at the end of its
    // section, else adds the section at the end; line breaks in the value are dropped
    void setze(std::string_view sektion, std::string_view schluessel, std::string_view wert);

    std::string lese(const TextOption& o) const;
    int lese(const ZahlOption& o) const;
    bool lese(const SchalterOption& o) const;
    void schreibe(const TextOption& o, std::string_view wert) {
        setze(o.sektion, o.schluessel, wert);
    }
    void schreibe(const ZahlOption& o, int wert);
    void schreibe(const SchalterOption& o, bool wert);

    // decimal (or "0x" hexadecimal) in the 32-bit range, else the default
    int leseZahl(std::string_view sektion, std::string_view schluessel, int standard) const;
    // a number other than 0 is true
    bool leseSchalter(std::string_view sektion, std::string_view schluessel, bool standard) const;

    // "Position"/window + "-left", "-top"; SavePosition writes them
    FensterPosition position(std::string_view fenster) const;
    void setzePosition(std::string_view fenster, int links, int oben);

private:
    enum class Art { Sonst, Sektion, Schluessel };
    struct Zeile {
        std::string roh;
        Art art = Art::Sonst;
        std::string name; // section or key
        std::string wert;
    };
    // index of the section's header line, or -1
    long sektionBei(std::string_view sektion) const;
    long schluesselBei(long kopf, std::string_view schluessel) const;

    std::vector<Zeile> zeilen_;
};

// The main window's settings: read at start-up, written (all but the
// position) at close.
struct MainEinstellungen {
    std::string anzahl = "72";
    bool original = false;
    int struktur = 1;
    bool sofort = true;
};
// Without an options file the window keeps its controls' initial state ("72",
// "Originalabwicklung" off, "Tippreihen", "Sofort auswerten" on), which is not
// what the keys' defaults give. A "Struktur" other than 0 or 1 reads as 0.
MainEinstellungen mainEinstellungen(const OptionenDatei* datei);
void mainEinstellungenSchreiben(OptionenDatei& datei, const MainEinstellungen& e);

} // namespace ombrelo
