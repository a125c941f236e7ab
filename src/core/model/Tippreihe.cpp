/*
 * Converts a tip row to and from its 13-character text and its cell set.
 */
#include "model/Tippreihe.h"

namespace ombrelo {

std::string reihenText(const Tippreihe& r) {
    std::string s(Spiele, '0');
    for (int g = 0; g < Spiele; ++g)
        s[g] = zeichenChar(r[g]);
    return s;
}

std::optional<Tippreihe> reiheAusText(std::string_view text) {
    if (text.size() != Spiele) return std::nullopt;
    Tippreihe r{};
    for (int g = 0; g < Spiele; ++g) {
        int j = zeichenIndex(text[g]);
        if (j < 0) return std::nullopt;
        r[g] = static_cast<TTz102>(j);
    }
    return r;
}

std::optional<Tippreihe> ergZuReihe(TErg e) {
    Tippreihe r{};
    for (int g = 1; g <= Spiele; ++g) {
        int gefunden = 0;
        for (int j = 0; j < 3; ++j)
            if (e.enthaelt(tr13_102[g][j])) {
                r[g - 1] = static_cast<TTz102>(j);
                ++gefunden;
            }
        // Each game must hold exactly one of its three cells.
        if (gefunden != 1) return std::nullopt;
    }
    // Thirteen games with one cell each make 13 cells, so any other count means the set holds a
    // cell outside the games' cells.
    if (e.anzahl() != Spiele) return std::nullopt;
    return r;
}

} // namespace ombrelo
