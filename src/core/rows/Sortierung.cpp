#include "rows/Sortierung.h"

#include "display/Zahlformat.h"
#include "model/Zelltext.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace ombrelo {
namespace {

int ganzWert(const ReihenTabelle& t, int r, int spalte) {
    const int v = t.zahl(r, spalte); // fast path for the integer columns
    return v >= 0 ? v : StrInInteger(t.zelle(r, spalte));
}

double dezimalWert(const ReihenTabelle& t, int r, int spalte) {
    const std::string text = t.zelle(r, spalte);
    const auto v = leseDezimal(text);
    if (!v || std::isnan(*v))
        throw KonvertierFehler("'" + text + "' ist kein gültiger Gleitkommawert.");
    return *v;
}

// New order (old row numbers) of the decimal sort. Ascending, a row goes
// after every smaller value and after every later row with the same text, so
// equal values run in reverse table order. Where one value is written in two
// ways ("1,0", "1,00") that count would send two rows to one place; taking
// all equal values in reverse table order is the same rule wherever it is
// well defined, and loses no row where it is not.
std::vector<int> dezimalReihenfolge(const std::vector<double>& werte, bool absteigend) {
    std::vector<int> folge(werte.size());
    std::iota(folge.begin(), folge.end(), 1);
    std::sort(folge.begin(), folge.end(), [&](int a, int b) {
        const double va = werte[static_cast<std::size_t>(a - 1)];
        const double vb = werte[static_cast<std::size_t>(b - 1)];
        return va != vb ? va < vb : a > b;
    });
    if (absteigend) std::reverse(folge.begin(), folge.end());
    return folge;
}

} // namespace

bool GridSortierung(ReihenTabelle& t, int spalte, bool absteigend) {
    const int n = t.zeilen();
    if (n < 1 || t.zelle(1, spalte) == "---") return false;
    std::vector<int> wert(static_cast<std::size_t>(n) + 1);
    for (int r = 1; r <= n; ++r)
        wert[static_cast<std::size_t>(r)] = ganzWert(t, r, spalte);
    // Counting down from the largest (or up from the smallest) value and
    // taking the rows of each value in table order is a stable sort.
    std::vector<int> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 1);
    const auto w = [&](int r) { return wert[static_cast<std::size_t>(r)]; };
    if (absteigend)
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return w(a) > w(b); });
    else
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) { return w(a) < w(b); });
    t.ordnen(folge);
    return true;
}

bool GridSortierungDezi(ReihenTabelle& t, int spalte, bool absteigend) {
    const int n = t.zeilen();
    if (n < 1) return false;
    const std::string erste = t.zelle(1, spalte);
    if (erste == "---" || erste.empty()) return false;
    std::vector<double> werte(static_cast<std::size_t>(n));
    for (int r = 1; r <= n; ++r)
        werte[static_cast<std::size_t>(r - 1)] = dezimalWert(t, r, spalte);
    t.ordnen(dezimalReihenfolge(werte, absteigend));
    return true;
}

} // namespace ombrelo
