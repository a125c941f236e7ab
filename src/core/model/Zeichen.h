#pragma once
// Numberings of signs and cells, and the constant tables between them.
//   sign index j   0..2  the digit: 0 = "0", 1 = "1", 2 = "2"
//   sign position k 1..3 slip order "1", "0", "2"
//   cell c         1..39 3*(game-1)+k; 0 is no cell
// Arrays over games and positions are 1-based like the domain; index 0 is unused.

#include <array>
#include <cstdint>
#include <string>

namespace ombrelo {

constexpr int Spiele = 13;
constexpr int ZellenAnzahl = 39;

using TTz102 = std::uint8_t; // sign index
using TErg0 = std::uint8_t;  // cell, 0 = none

template <typename T> using TDreiInt = std::array<T, 3>; // per sign index
using TDreiString = std::array<std::string, 4>;          // per sign position, [0] unused

// cell of (game, sign index)
inline constexpr std::array<std::array<int, 3>, Spiele + 1> tr13_102 = [] {
    std::array<std::array<int, 3>, Spiele + 1> t{};
    for (int g = 1; g <= Spiele; ++g)
        t[g] = {3 * (g - 1) + 2, 3 * (g - 1) + 1, 3 * (g - 1) + 3};
    return t;
}();

// cell of (game, sign position)
inline constexpr std::array<std::array<int, 4>, Spiele + 1> tr39_123 = [] {
    std::array<std::array<int, 4>, Spiele + 1> t{};
    for (int g = 1; g <= Spiele; ++g)
        t[g] = {0, 3 * (g - 1) + 1, 3 * (g - 1) + 2, 3 * (g - 1) + 3};
    return t;
}();

inline constexpr std::array<int, 4> ResultTrans = {0, 1, 0, 2};            // position -> index
inline constexpr std::array<char, 4> ResultTransStr1 = {0, '1', '0', '2'}; // position -> char
inline constexpr std::array<int, 3> ResultTrans2 = {2, 1, 3};              // index -> position

inline constexpr std::array<int, ZellenAnzahl + 1> Tr39z = [] { // cell -> position
    std::array<int, ZellenAnzahl + 1> t{};
    for (int c = 1; c <= ZellenAnzahl; ++c)
        t[c] = (c - 1) % 3 + 1;
    return t;
}();
inline constexpr std::array<char, ZellenAnzahl + 1> Tr39s = [] { // cell -> char
    std::array<char, ZellenAnzahl + 1> t{};
    for (int c = 1; c <= ZellenAnzahl; ++c)
        t[c] = ResultTransStr1[(c - 1) % 3 + 1];
    return t;
}();
inline constexpr std::array<int, ZellenAnzahl + 1> Tr39b = [] { // cell -> game
    std::array<int, ZellenAnzahl + 1> t{};
    for (int c = 1; c <= ZellenAnzahl; ++c)
        t[c] = (c - 1) / 3 + 1;
    return t;
}();

inline constexpr std::array<const char*, 8> WochenTage = {"",   "Mo", "Di", "Mi",
                                                          "Do", "Fr", "Sa", "So"};
inline constexpr std::array<std::uint8_t, 16> lu = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

inline constexpr char zeichenChar(int j) {
    return static_cast<char>('0' + j);
}
// sign index of a sign character, -1 for anything else
inline constexpr int zeichenIndex(char ch) {
    return (ch >= '0' && ch <= '2') ? ch - '0' : -1;
}

} // namespace ombrelo
