#pragma once
// "Tippreihen generieren": distinct rows whose signs follow the sliders.
// Per game the wanted count is split among its signs in proportion to the
// slider values, each game's column is shuffled, and repeated rows are removed
// by reshuffling single columns; only when that fails are the remaining
// repeats replaced by random rows over the allowed signs.

#include "model/Slider.h"
#include "model/Struktur.h"
#include "model/Tippreihe.h"
#include "model/Zufall.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ombrelo {

constexpr int MaxTry = 30000; // column reshuffles in one duplicate test (+1)
constexpr int MaxTry2 = 1200; // extra random rows in one fill step (+1)

enum class Uebergabe { Keine, Kleiner, Exakt };

struct GeneratorPlan {
    int a = 0;
    ZeichenAnzahl anz102{};
    std::array<std::uint8_t, Spiele + 1> BankID{};
    Struktur lage;       // the sliders' structure as the generator sees it (layer 3)
    std::uint64_t u = 0; // combinations the structure allows
    Uebergabe uebergabe = Uebergabe::Keine;
    std::string warnung; // empty, or one of the three warnings
};

struct GeneratorLauf {
    std::vector<Tippreihe> reihen;
    ZeichenAnzahl anz102{};    // after the count correction
    int doppanz = 0;           // rows the fill step had to replace
    int tryAnz = 0;            // reshuffles of the last duplicate test
    int tryanz3 = 0;           // passes of the duplicate loop
    bool aussichtslos = false; // the reshuffles were skipped (ummischenAussichtslos)
};

// The refusal (German, ends with "Ich breche erst einmal ab.") for a count
// below 1 or a game without any allowed sign; empty when generation may run.
std::string generatorFehler(const TSlider& werte, int a);

// Steps up to the comparison of combinations with the wanted count.
GeneratorPlan generatorPlanen(const TSlider& werte, int a);

// Makes each non-banker game's counts add up to a; ties go to "1", then "2".
void AnzahlPruefen(ZeichenAnzahl& anz102, const Struktur& lage, int a);

// The working rows: per non-banker game a column, a random arrangement of its
// signs (anz102), and the distinct rows of the last whole duplicate test.
// A column's arrangement is drawn lazily, one row at a time and in any order:
// the sign of a row not yet drawn is uniform among the signs the column has
// left, which gives a uniform arrangement whatever order the rows are read
// in. A reshuffle is therefore O(1), and a duplicate test that stops at its
// first repeats reads only the rows before them. Row codes are kept per row
// and updated game by game as a reshuffled column is redrawn, and the last
// repeats found are tried first: while one of them still repeats, no scan is
// needed at all.
class Arbeitsreihen {
public:
    // Columns filled from anz102 and shuffled.
    Arbeitsreihen(const GeneratorPlan& plan, const ZeichenAnzahl& anz102, Zufall& zufall);
    // The rows as they stand, every game a column; nothing is shuffled until a
    // column is reshuffled.
    Arbeitsreihen(const std::vector<Tippreihe>& reihen, Zufall& zufall);

    int anzahl() const { return static_cast<int>(a_); }
    std::size_t spaltenAnzahl() const { return spalten_.size(); }
    void mischen(std::size_t spalte);

    // One duplicate test. Early: stop at the first repeats. Whole: read every
    // row and keep the distinct ones.
    bool alleVerschieden(bool ganz);
    std::size_t verschiedene() const { return gesetzt_.size(); }
    // adds a row to the distinct ones; false when it is there already
    bool hinzu(const Tippreihe& r);

    std::vector<Tippreihe> inTabellenOrdnung();
    // the distinct rows in text order
    std::vector<Tippreihe> aufsteigend() const;

private:
    struct Spalte {
        std::uint32_t gewicht = 0; // the game's digit in the row code
        std::array<std::uint32_t, 3> anz{}, rest{};
        std::uint32_t offen = 0;  // signs left to draw
        std::uint32_t epoche = 1; // a row is drawn when its mark equals this
        std::vector<std::uint8_t> wert;
        std::vector<std::uint32_t> marke;
    };
    struct Paar {
        std::uint32_t i, k;
    };

    std::uint8_t zeichen(Spalte& s, std::uint32_t r);
    std::uint32_t code(std::uint32_t r);
    bool paarGleich(const Paar& p);
    void leeren();

    std::uint32_t a_;
    Zufall& z_;
    std::uint32_t fest_ = 0;
    std::vector<Spalte> spalten_;
    std::vector<std::uint32_t> codes_; // valid for rows < gueltig_ once dirty columns are drawn
    std::uint32_t gueltig_ = 0;
    std::vector<std::uint32_t> schmutzig_; // columns reshuffled since the last scan
    std::vector<Paar> paare_;              // repeats of the current rows
    std::vector<std::uint64_t> bitmap_;
    std::vector<std::uint32_t> gesetzt_;
};

struct DoppelTest {
    int tryAnz = 0;       // reshuffles made, MaxTry + 1 when the test gave up
    bool doppelt = false; // rows still repeat
};

// Reshuffles a column drawn at random while rows repeat. The last of the
// MaxTry + 1 reshuffles is counted but not made: nothing would test it.
DoppelTest DoppelPruefen(Arbeitsreihen& Tr, Zufall& zufall);

struct Auffuellung {
    int doppanz = 0; // rows lost to repeats
    std::vector<Tippreihe> reihen;
};

// The fill step: keeps the distinct rows and adds random rows over the signs
// anz102 allows (not in its proportions) until as many rows as wanted are
// distinct or MaxTry2 + 1 draws are spent; the rows come back in text order,
// fewer when the draws ran out.
Auffuellung DoppelteLoeschen(Arbeitsreihen& Tr, const ZeichenAnzahl& anz102, Zufall& zufall);

// The natural log of an upper bound on the chance that one uniform shuffle
// of the columns gives a distinct rows. Every arrangement of the columns is
// equally likely, there are prod_g a!/prod_j n_gj! of them, and one with
// distinct rows is an ordered choice of a distinct codes among the u the
// counts allow, so the chance is at most u!/(u-a)! / prod_g a!/prod_j n_gj!.
// -infinity when a > u.
double lnChanceVerschieden(const ZeichenAnzahl& anz102, const Struktur& lage, int a);

// True when even the MaxTry + 1 tests of a duplicate test pass with a chance
// below 1e-20 together. Each tested state is, on its own, a uniform shuffle,
// so the chance is at most MaxTry + 1 times the bound above. The result after
// a run of failed reshuffles is the last shuffle plus the fill step, and the
// last shuffle is uniform: going straight to the fill step gives the same
// distribution of rows, without the reshuffles.
bool ummischenAussichtslos(const ZeichenAnzahl& anz102, const Struktur& lage, int a);

// Count correction, pools and shuffles, duplicate test and fill step.
GeneratorLauf generatorAusfuehren(const GeneratorPlan& plan, Zufall& zufall);

// The information text after a hand-over to the full system.
std::string uebergabeMeldung(Uebergabe u);
// "Ich habe bei n Tippreihen tricksen müssen." for n > 1, else empty.
std::string trickserMeldung(int doppanz);

} // namespace ombrelo
