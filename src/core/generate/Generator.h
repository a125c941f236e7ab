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
// A column's arrangement is drawn lazily, from the top row down: the sign of
// the next row is uniform among the signs the column has left, which gives a
// uniform arrangement. A reshuffle is therefore O(1), and a duplicate test
// that stops at its first repeat draws only the rows before it (in blocks of
// a few rows). Each row keeps its code (its signs as digits over the signs
// the columns allow, so the codes of the structure are dense), updated column
// by column as the rows are redrawn. The repeat the last test found is tried
// first: while it still repeats, the rows need not be tested at all. A test
// marks the codes it has seen with its own stamp, so nothing is cleared
// between tests.
// Every arrangement draws from a random source of its own, and reshuffle s of
// a duplicate test takes its game and its source from a seed made of the
// rows' seed and s alone. The state after any reshuffle is therefore known
// without the ones before it, and two halves of the reshuffles can be tested
// side by side with the same result as one after the other.
class Arbeitsreihen {
public:
    // Columns filled from anz102 and shuffled.
    Arbeitsreihen(const GeneratorPlan& plan, const ZeichenAnzahl& anz102, Zufall& zufall);
    // The rows as they stand, every game a column; nothing is shuffled until a
    // column is reshuffled.
    Arbeitsreihen(const std::vector<Tippreihe>& reihen, Zufall& zufall);

    int anzahl() const { return static_cast<int>(a_); }
    std::size_t spaltenAnzahl() const { return spalten_.size(); }
    // reshuffles the column with a fresh source from the caller's
    void mischen(std::size_t spalte);
    // reshuffle s (1 ..) of a duplicate test: its game and its source
    void schritt(std::uint32_t s);
    // the columns as reshuffle s left them, from the state before any
    void aufSchritt(std::uint32_t s);
    // repeated pairs one uniform shuffle of the columns holds on average
    double erwartetePaare() const;

    // One duplicate test. Early: stop at the first repeat. Whole: read every
    // row and keep the distinct ones.
    bool alleVerschieden(bool ganz);
    std::size_t verschiedene() const { return gesetzt_; }
    // adds a row to the distinct ones; false when it is there already
    bool hinzu(const Tippreihe& r);

    std::vector<Tippreihe> inTabellenOrdnung();
    // the distinct rows in text order
    std::vector<Tippreihe> aufsteigend() const;

private:
    struct Spalte {
        int spiel = 0;                         // 0-based game
        std::uint32_t gewicht = 0;             // the column's digit in the row code
        std::uint32_t stellen = 0;             // signs it allows
        std::array<std::uint8_t, 3> zeichen{}; // digit -> sign index
        std::array<std::uint32_t, 3> anz{};    // per digit
        std::array<std::uint32_t, 3> rest{};   // per digit, left to draw
        std::uint32_t offen = 0;               // signs left to draw
        std::uint32_t bis = 0;                 // rows drawn since the last reshuffle
        std::vector<std::uint8_t> ziffer;      // per row
        Zufall quelle{0};                      // draws the arrangement
        std::uint64_t vorrat = 0;              // random bits a draw left over
        std::uint32_t teile = 0;               // 16-bit parts left in vorrat
    };

    void spalteAnlegen(int spiel, const std::array<std::uint32_t, 3>& anzNachZeichen);
    void gewichteSetzen();
    void stempelAnlegen();
    void ziehenBis(Spalte& s, std::uint32_t ende);
    void neuMischen(Spalte& s, const Zufall& quelle);
    Zufall schrittQuelle(std::uint32_t s, std::uint32_t& spalte) const;
    void alleZiehen();
    template <bool Direkt> bool frueherTest();
    void ganzerTest();

    std::uint32_t a_;
    Zufall* z_;
    std::uint64_t saat_ = 0; // the seed of every source
    Tippreihe fest_{};       // the bankers' signs
    std::vector<Spalte> spalten_;
    std::uint32_t codes_u_ = 1; // the dense codes: 0 .. codes_u_ - 1
    std::uint32_t block_ = 16;  // rows an early test draws and reads at a time
    std::vector<std::uint32_t> codes_;
    bool paar_ = false; // a repeat of the last test: rows paarI_ < paarK_
    std::uint32_t paarI_ = 0, paarK_ = 0;
    // the test's stamps: by code when the codes are few, else hashed
    std::vector<std::uint32_t> stempelDirekt_;
    struct Eintrag {
        std::uint32_t stempel, code;
    };
    std::vector<Eintrag> stempelHash_;
    std::uint32_t maske_ = 0, verschiebung_ = 0;
    std::uint32_t stempel_ = 0;
    bool ganzFrisch_ = false; // the whole test stands: nothing reshuffled or added since
    // the distinct rows of the whole test and the fill step, by their codes
    // over all 3^13 rows (text order)
    std::vector<std::uint64_t> bitmap_;
    std::size_t gesetzt_ = 0;
};

struct DoppelTest {
    int tryAnz = 0;       // reshuffles made, MaxTry + 1 when the test gave up
    bool doppelt = false; // rows still repeat
};

// Reshuffles a column drawn at random while rows repeat. The last of the
// MaxTry + 1 reshuffles is counted but not made: nothing would test it.
// Where the rows will most likely repeat through all of them, the second
// half runs on a second thread from the state its first reshuffle leaves;
// the result is the one the reshuffles one after the other give.
DoppelTest DoppelPruefen(Arbeitsreihen& Tr, bool zweiHaelften = true);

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
