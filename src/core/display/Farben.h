#pragma once
// The program's colour tables, as 0xRRGGBB.

#include <array>
#include <cstdint>

namespace ombrelo {

using Farbe = std::uint32_t;

// slider value 0..36, red through yellow to green
inline constexpr std::array<Farbe, 37> Farben = {
    0xFF0000, 0xFF0E00, 0xFF1C00, 0xFF2B00, 0xFF3900, 0xFF4700, 0xFF5500, 0xFF6300,
    0xFF7100, 0xFF8000, 0xFF8E00, 0xFF9C00, 0xFFAA00, 0xFFB800, 0xFFC600, 0xFFD500,
    0xFFE300, 0xFFF100, 0xFFFF00, 0xF1F800, 0xE3F100, 0xD4EA00, 0xC6E300, 0xB8DC00,
    0xAAD500, 0x9CCE00, 0x8EC700, 0x7FBF00, 0x71B800, 0x63B100, 0x55AA00, 0x47A300,
    0x399C00, 0x2A9500, 0x1C8E00, 0x0E8700, 0x008000};

inline constexpr Farbe Weiss = 0xFFFFFF;
inline constexpr Farbe Schwarz = 0x000000;
inline constexpr Farbe BankFarbe = 0xCEFF9D;
inline constexpr Farbe ZWFarbe = 0xD2F0FF;

// 10..13 right signs; 14 is white
inline constexpr std::array<Farbe, 15> RangCol = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFD7, 0xFFFF91, 0xFFFF06, 0xECEC00, Weiss};
// odds-factor classes 1..7
inline constexpr std::array<Farbe, 8> QFarben = {0,        0x008000, 0x55AA00, 0xAAD500,
                                                 0xFFFF00, 0xFFAA00, 0xFF5500, 0xFF0000};
// tendency ranks A, B, C and "no rank"
inline constexpr std::array<Farbe, 5> defABCCol = {0, 0x0B9F3C, 0xAFFAC8, 0xFFC4C4, 0xFFC4C4};
inline constexpr std::array<Farbe, 5> defABCfont = {0, Weiss, Schwarz, Schwarz, Schwarz};

inline constexpr Farbe ErgebnisRichtig = 0x4A9500;
inline constexpr Farbe ErgebnisFalsch = 0xE80000;
inline constexpr Farbe VorlaeufigGleich = 0x8FFF20;
inline constexpr Farbe VorlaeufigAnders = 0xFF9B9B;

// text on a slider label: black for 9..29, white otherwise
constexpr bool sliderTextWeiss(int wert) {
    return wert < 9 || wert > 29;
}

} // namespace ombrelo
