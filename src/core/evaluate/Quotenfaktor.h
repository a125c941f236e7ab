#pragma once
// The odds factor: how much more likely a row is than one whose 13 signs each
// had a tendency of a third. 3^13 times the row's tendencies / 100, multiplied
// game by game in slip order; every step is one IEEE double operation, so the
// bits are the same wherever the factor is computed. The colour classes of
// the odds-factor cells are in model/Zellfarben.h.

#include "evaluate/Ergebnisse.h"
#include "model/TErg.h"
#include "model/Tippreihe.h"
#include "rows/ReihenTabelle.h"

#include <array>
#include <cstdint>
#include <string>

namespace ombrelo {

// tendency in percent, [game 1..13][sign position 1..3]; index 0 unused
using Tendenzen = std::array<std::array<double, 4>, Spiele + 1>;
// [game 1..13][rank 1..3] = the sign position holding that rank
using Raenge = std::array<std::array<std::uint8_t, 4>, Spiele + 1>;

inline constexpr double QFStart = 1594323.0; // 3^13

// tendenz / 100 per game and sign index; the division is what each step of
// the product multiplies by, so taking it once keeps the result unchanged
using QFFaktoren = std::array<std::array<double, 3>, Spiele + 1>;
QFFaktoren QFFaktorenVon(const Tendenzen& tendenz);

double Quotenfaktor(const QFFaktoren& f, const Tippreihe& reihe);
double Quotenfaktor(const Tendenzen& tendenz, const Tippreihe& reihe);
// A row held as a cell set: one step per cell, in increasing cell order
// (for a proper row that is game order). Cells outside 1..39 are ignored.
double QFWert(const Tendenzen& tendenz, TErg reihe);

// 3 decimals below 10, 2 below 100, else 1; German separators ("2.082,3")
std::string QAnzeige(double q);
// QAnzeige written at ziel (DezimalPlatz bytes, display/Zahlformat.h); returns its length
std::size_t QAnzeigeIn(char* ziel, double q);
// the filter's result table: one decimal more in each band
std::string QAnzeigeFilter(double q);

// Writes QAnzeige of every row's factor into column spalte (> 13) and keeps
// the smallest and largest factor. Does nothing when cell (1, 1) is empty or
// spalte <= 13. A game cell that is not a whole number 0..2 throws
// (KonvertierFehler or std::out_of_range) after the rows before it were
// written; QFmin/QFmax then hold the values up to there.
void QFschreiben(ReihenTabelle& tabelle, int spalte, const Tendenzen& tendenz, double& QFmin,
                 double& QFmax);

// The current result row: the sign in each result box, a draw for an empty box.
struct QFAktuell {
    double qf = 0;
    std::string text;
};
QFAktuell QuotenfaktoGR(const Tendenzen& tendenz, const Ergebnisse& erg);

// Everything the span panel and its gauge show.
struct QuotenSpanne {
    double QFSptmin = 0, QFSptmax = 0, QFjetzt = 0;
    std::string LLach, LTrau; // labels at the ends: QAnzeige of min and max
    // whole-number parts (truncated toward zero, kept inside int)
    int gaugeMin = 0, gaugeMax = 0, gaugeWert = 0;
    std::string gaugeText; // "aktuell: " + QAnzeige(QFjetzt)
};
// A finished game uses its result sign on both ends; any other game its
// outsider (rank 3) for the minimum and its favourite (rank 1) for the
// maximum. A rank that names no sign position throws std::out_of_range.
QuotenSpanne Quotenspanne(const Tendenzen& tendenz, const Raenge& rang, const Ergebnisse& erg);
// Without a matchday there are no tendencies: every factor is 0.
QuotenSpanne QuotenspanneOhneSpieltag();

} // namespace ombrelo
