#pragma once
// The row filter: four tests applied in a fixed order (sign frequency, tendency
// rank frequency, odds-factor span, congruence), the counts of what each
// removed, and the sign distribution of what is left.

#include "evaluate/Quotenfaktor.h"
#include "filter/Kongruenz.h"
#include "model/Struktur.h"
#include "model/TErg.h"
#include "model/Tippreihe.h"
#include "model/Zufall.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

// one odds-factor slider, in tenths of the factor
struct QFRegler {
    int min = 0, max = 0, pos = 0;
    friend bool operator==(const QFRegler&, const QFRegler&) = default;
};

struct FilterEinstellungen {
    // the check boxes of the four group boxes
    bool GRTZ = true, GRQF = true, GrKon = true, GrTen = true;
    // [1..6][0 minimum, 1 maximum]: signs "1", "0", "2", then ranks A, B, C
    std::array<std::array<int, 2>, 7> spin{
        {{0, 0}, {5, 9}, {2, 6}, {2, 5}, {5, 9}, {2, 6}, {2, 5}}};
    // [1] lower bound sliderQF1, [2] upper bound sliderQF2; [0] unused
    std::array<QFRegler, 3> qf{{{}, {0, 99, 0}, {1, 101, 60}}};
    int kon = 8; // SliderKon, 3..12
    friend bool operator==(const FilterEinstellungen&, const FilterEinstellungen&) = default;
};

inline constexpr int KonMin = 3, KonMax = 12;

// From this many result rows on the result table is not filled.
inline constexpr std::size_t ErgebnisGrenze = 200000;

inline constexpr std::string_view QFOhneSpieltagMeldung =
    "Der Einsatz des Quotenfaktor-Filters setzt einen eingelesenen Spieltag voraus.";
inline constexpr std::string_view QFSpanneMeldung =
    "Die Differenz zwischen dem zulässigen oberen und dem zulässigen unteren Quotenfaktor "
    "muss mindesten eins betragen.";
inline constexpr std::string_view NichtsZuFilternMeldung =
    "Es gibt nichts zu filtern.\n\nIch breche erst einmal ab.";

// What the filter reads besides its rows.
struct FilterUmfeld {
    std::array<TErg, 4> TendM{}; // cells of rank A, B, C ([1..3]); empty without matchday
    Tendenzen tendenz{};
    bool mitSpieltag = false;
};

// The state of the pipeline: the rows still in the race, the nine counters
// and the thirteen count panels ([1..13]; empty = the panel shows nothing).
struct FilterStand {
    std::vector<TErg> reihen;
    std::array<std::int64_t, 10> zaehler{}; // [1..9]
    std::array<std::optional<std::int64_t>, 14> PRaus{};
    // information messages in the order they are shown
    std::vector<std::string> meldungen;
    bool kongruenzOffen = false; // the congruence test is still to run
};

// The odds-factor test's messages, in their order; the test runs only when
// there are none.
std::vector<std::string> qfMeldungen(const FilterEinstellungen& e, bool mitSpieltag);

// The sign, rank and odds-factor tests on the rows, in this order. The
// congruence test is left to run (kongruenzOffen) when it is active.
FilterStand vorfiltern(std::span<const TErg> reihen, const FilterEinstellungen& e,
                       const FilterUmfeld& u);

// A random order of n rows for the congruence test (reseeds z first).
std::vector<int> kongruenzReihenfolge(std::size_t n, Zufall& z);

// The congruence test's result into the state; then the total.
void kongruenzEintragen(FilterStand& s, KongruenzErgebnis k);
// PRaus13: all counters together.
void gesamtEintragen(FilterStand& s);

// The whole pipeline at once, the congruence test shuffled with z.
FilterStand filtern(std::span<const TErg> reihen, const FilterEinstellungen& e,
                    const FilterUmfeld& u, Zufall& z);

// The odds factor of a row held as a cell set, as QFWert computes it; the
// per-cell factors are taken once.
class QFRechner {
public:
    explicit QFRechner(const Tendenzen& tendenz);
    double operator()(TErg reihe) const;

private:
    std::array<double, ZellenAnzahl + 1> faktor_{};
};

// Smallest and largest odds factor of the rows (0 and 0 without rows).
struct QFSpanne {
    double min = 0, max = 0;
};
QFSpanne qfSpanne(std::span<const TErg> reihen, const Tendenzen& tendenz);

// The slider ranges for rows whose factors span s: lower slider from
// trunc(min*10) to trunc(max*10) - 1, upper slider one more at each end
// (up to trunc(max*10) + 1), and never a minimum above its maximum. A
// position that falls outside its new range goes to the end that keeps the
// most rows (lower to its minimum, upper to its maximum), so that a range
// change never narrows the test to a sliver; a position inside stays.
void qfBereicheSetzen(FilterEinstellungen& e, QFSpanne s);

// Distribution of the result rows: the count of each sign digit per game,
// and the games whose signs fell short of the structure: ungewM[1] two-way
// or three-way games left with one sign, ungewM[2] three-way games left with
// two. Bankers are never marked; no rows, no marks.
struct TZVerteilungErgebnis {
    ZeichenAnzahl anz102Fil{};
    std::array<std::array<bool, Spiele + 1>, 3> ungewM{};
};
TZVerteilungErgebnis TZVerteilung(std::span<const TErg> reihen, const Struktur& lage);

// The structure of rows held as cell sets (as Mehrwege computes it from a table).
Struktur strukturAusMengen(std::span<const TErg> reihen);

// A result row's signs (its cells in increasing order, one per game).
Tippreihe mengeZuReihe(TErg e);

} // namespace ombrelo
