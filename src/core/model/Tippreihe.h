#pragma once
// One tip row: a sign index for each of the 13 games, and its other forms.

#include "model/TErg.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

// [0] is game 1
using Tippreihe = std::array<TTz102, Spiele>;

// a count per game and sign index, [g][j] with g 1-based
using ZeichenAnzahl = std::array<std::array<int, 3>, Spiele + 1>;

// 3^13 = 1,594,323 codes; game 1 is the most significant digit, so code order
// is the order of the row texts ("0" < "1" < "2").
constexpr std::uint32_t ReihenCodes = 1594323;

constexpr std::uint32_t reihenCode(const Tippreihe& r) {
    std::uint32_t c = 0;
    for (TTz102 j : r)
        c = c * 3 + j;
    return c;
}

constexpr Tippreihe reiheAusCode(std::uint32_t c) {
    Tippreihe r{};
    for (int g = Spiele - 1; g >= 0; --g) {
        r[g] = static_cast<TTz102>(c % 3);
        c /= 3;
    }
    return r;
}

std::string reihenText(const Tippreihe& r);
// Exactly 13 sign characters, else nothing.
std::optional<Tippreihe> reiheAusText(std::string_view text);

constexpr TErg reiheZuErg(const Tippreihe& r) {
    TErg e;
    for (int g = 1; g <= Spiele; ++g)
        e.hinzu(tr13_102[g][r[g - 1]]);
    return e;
}

// A set with exactly one cell per game, else nothing.
std::optional<Tippreihe> ergZuReihe(TErg e);

} // namespace ombrelo
