#pragma once
// The tip-row text format: per row the 13 signs joined by ",", CR LF after
// every line.

#include "model/Tippreihe.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace ombrelo {

// 13 signs, 12 separators, CR LF
inline constexpr std::size_t ReihenZeilenLaenge = 2 * Spiele + 1;

// The row's line with trenner between the signs, at ziel; returns its end.
inline char* reiheFormatieren(char* ziel, const Tippreihe& r, char trenner) {
    for (int g = 0; g < Spiele; ++g) {
        ziel[2 * g] = zeichenChar(r[g]);
        ziel[2 * g + 1] = trenner;
    }
    ziel[2 * Spiele - 1] = '\r';
    ziel[2 * Spiele] = '\n';
    return ziel + ReihenZeilenLaenge;
}

// The lines of rows [von, bis) appended to aus.
void reihenAnhaengen(std::string& aus, const std::vector<Tippreihe>& reihen, std::size_t von,
                     std::size_t bis, char trenner);

std::string reihenAlsText(const std::vector<Tippreihe>& reihen);
// Rows given as cell sets, the signs joined by trenner ("," for the text
// file and the clipboard, ";" for CSV), CR LF after every line. A set that is
// no row (not one cell per game) gives an empty line.
std::string mengenAlsText(std::span<const TErg> reihen, char trenner);

} // namespace ombrelo
