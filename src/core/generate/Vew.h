#pragma once
// The fifteen built-in reduced systems that guarantee rank II inside their
// structure: their descriptors, names and tables, and how a table is laid
// onto the real games.

#include "generate/Vollsystem.h"
#include "model/Tippreihe.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ombrelo {

struct TVEW {
    std::uint8_t Rang; // guaranteed rank
    std::uint8_t ZW;   // two-way games
    std::uint8_t DW;   // three-way games
    std::uint16_t TR;  // rows
};

constexpr int VEWAnzahl = 15;

// clang-format off
// 1-based, [0] unused
inline constexpr std::array<TVEW, VEWAnzahl + 1> VEW = {{{0, 0, 0, 0},
                                                         {2, 5, 0, 8},
                                                         {2, 0, 4, 9},
                                                         {2, 7, 0, 16},
                                                         {2, 3, 3, 24},
                                                         {2, 5, 1, 24},
                                                         {2, 0, 5, 27},
                                                         {2, 7, 1, 48},
                                                         {2, 4, 3, 48},
                                                         {2, 9, 0, 64},
                                                         {2, 3, 4, 72},
                                                         {2, 0, 6, 81},
                                                         {2, 5, 3, 96},
                                                         {2, 8, 1, 96},
                                                         {2, 2, 5, 108},
                                                         {2, 4, 4, 144}}};

inline const std::array<std::string, VEWAnzahl + 1> VEWBez = {
    "",
    "8 Tipps 8 Bänke 5 ZW",
    "9 Tipps 9 Bänke 4 DW",
    "16 Tipps 6 Bänke 7 ZW",
    "24 Tipps 7 Bänke 3 ZW 3 DW",
    "24 Tipps 8 Bänke 5 ZW 1DW",
    "27 Tipps 8 Bänke 5 DW",
    "48 Tipps 5 Bänke 7 ZW 1 DW",
    "48 Tipps 6 Bänke 4 ZW 3 DW",
    "64 Tipps 4 Bänke 9 ZW",
    "72 Tipps 6 Bänke 3 ZW 4 DW",
    "81 Tipps 7 Bänke 6 DW",
    "96 Tipps 5 Bänke 5 ZW 3 DW",
    "96 Tipps 4 Bänke 8 ZW 1 DW",
    "108 Tipps 6 Bänke 2 ZW 5 DW",
    "144 Tipps 5 Bänke 4 ZW 4 DW"};
// clang-format on

// The first system with this many two-ways and three-ways, 0 if none.
constexpr int vewPassend(int zweiwege, int dreiwege) {
    for (int l = 1; l <= VEWAnzahl; ++l)
        if (VEW[l].ZW == zweiwege && VEW[l].DW == dreiwege) return l;
    return 0;
}

// A system table (pufSys): TR rows of ZW two-way columns holding 4 or 5 (the
// first or second sign of the game's two-way), then DW three-way columns
// holding the sign position 1..3.
struct VEWSystem {
    int zeilen = 0;
    int spalten = 0;
    std::vector<std::uint8_t> werte; // row-major
    // i = 1..zeilen, s = 1..spalten
    int wert(int i, int s) const {
        return werte[static_cast<std::size_t>((i - 1) * spalten + s - 1)];
    }
};

// Table l (1..15); empty for any other l.
VEWSystem SystemZuweisen(int l);

// System l laid onto the structure StrukturAufnehmen took from the sliders:
// column verteil2[g] drives two-way game g (BZDArray p[4] or p[5]), column
// verteil3[g] three-way game g (p[1..3]), bankers keep p[0]. Empty when l is
// no system or the structure's two-way and three-way counts are not l's, or a
// game has no sign.
std::vector<Tippreihe> VEWAnwenden(const SystemStruktur& s, int l);

} // namespace ombrelo
