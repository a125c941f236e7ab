#pragma once
// The finishing steps every producer of rows for the main table runs: the
// count of signs per game and the rows as cell sets.

#include "model/TErg.h"
#include "rows/ReihenTabelle.h"

#include <vector>

namespace ombrelo {

// For new rows 1..n: false, and nothing changed, when a game cell holds no
// sign. Otherwise numbers the rows, empties "Ri." and "Chance" and counts
// the signs.
bool restarbeitenZaehlen(ReihenTabelle& tabelle, int n, ZeichenAnzahl& anz102Real);

// The rows as cell sets and the sign counts. A cell that is no number throws
// KonvertierFehler, a number that is no sign index std::out_of_range.
void TippMfuellen(const ReihenTabelle& tabelle, std::vector<TErg>& TippM,
                  ZeichenAnzahl& anz102Real);

} // namespace ombrelo
