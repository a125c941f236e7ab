#include "rows/Restarbeiten.h"

#include "model/Zelltext.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ombrelo {

bool restarbeitenZaehlen(ReihenTabelle& t, int n, ZeichenAnzahl& anz102Real) {
    n = std::min(n, t.zeilen());
    for (int r = 1; r <= n; ++r)
        for (int g = 1; g <= Spiele; ++g)
            if (t.zeichen(r, g) < 0) return false;
    anz102Real = {};
    for (int r = 1; r <= n; ++r) {
        t.setzeZahl(r, ReihenTabelle::SpalteNr, r);
        for (int g = 1; g <= Spiele; ++g)
            ++anz102Real[g][t.zeichen(r, g)];
        t.setzeZahl(r, ReihenTabelle::SpalteRi, -1);
        t.setzeZahl(r, ReihenTabelle::SpalteChance, -1);
    }
    return true;
}

void TippMfuellen(const ReihenTabelle& t, std::vector<TErg>& TippM, ZeichenAnzahl& anz102Real) {
    anz102Real = {};
    std::vector<TErg> m(static_cast<std::size_t>(t.zeilen()));
    ZeichenAnzahl anz{};
    for (int r = 1; r <= t.zeilen(); ++r)
        for (int g = 1; g <= Spiele; ++g) {
            int j = t.zeichen(r, g);
            if (j < 0) j = StrInInteger(t.zelle(r, g));
            if (j < 0 || j > 2)
                throw std::out_of_range("Zeile " + std::to_string(r) + ", Spalte " +
                                        std::to_string(g) + ": '" + t.zelle(r, g) +
                                        "' ist kein Tippzeichen.");
            m[static_cast<std::size_t>(r - 1)].hinzu(tr13_102[g][j]);
            ++anz[g][j];
        }
    TippM = std::move(m);
    anz102Real = anz;
}

} // namespace ombrelo
