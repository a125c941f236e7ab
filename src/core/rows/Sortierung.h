#pragma once
// The sort commands of the row tables. Both rearrange whole rows 1..n and
// leave the table untouched when a cell cannot be read as a number (the
// conversion error propagates to the caller's general error report).

#include "rows/ReihenTabelle.h"

namespace ombrelo {

// Integer sort ("Ri.", "Chance", restoring by the row number in column 0).
// Does nothing when cell (spalte, 1) is "---". Values as StrInInteger reads
// them: blanks around are fine, an empty cell counts as 0. Stable: rows with
// equal values keep their table order. Returns whether it sorted.
// Throws KonvertierFehler for a cell that is no whole number.
bool GridSortierung(ReihenTabelle& t, int spalte, bool absteigend);

// Decimal sort (odds factor). Does nothing when cell (spalte, 1) is "---" or
// empty. Values are German decimals ("2.082,3"). Ascending, rows with equal
// values end in reverse table order; descending is the exact reverse of the
// ascending result. Returns whether it sorted.
// Throws KonvertierFehler for a cell that is no decimal number.
bool GridSortierungDezi(ReihenTabelle& t, int spalte, bool absteigend);

} // namespace ombrelo
