#pragma once
// The filter-parameter file (".fil"): one 80-byte little-endian record, no
// header. Booleans are one byte, integers signed 32-bit.
//   0  gr[1..4]          flags GRTZ, GRQF, GrKon, GrTen
//   4  spvalue[1..6][2]  minimum, maximum of the spin pairs, pair by pair
//  52  slQFvalue[1..2][2] minimum, maximum of sliderQF1, sliderQF2
//  68  slQFPos[1..2]     their positions
//  76  slKon             SliderKon

#include "filter/Filter.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

inline constexpr std::size_t TFilParaGroesse = 80;

namespace FilOffset {
constexpr std::size_t gr = 0;
constexpr std::size_t spvalue = 4;
constexpr std::size_t slQFvalue = 52;
constexpr std::size_t slQFPos = 68;
constexpr std::size_t slKon = 76;
} // namespace FilOffset

// The record of the settings; spin values and positions as they are.
std::vector<std::uint8_t> filParaZuBytes(const FilterEinstellungen& e);

struct FilParaOderFehler {
    std::optional<FilterEinstellungen> einstellungen;
    std::string fehler; // German, names the file, ends with the closing line
    explicit operator bool() const { return einstellungen.has_value(); }
};

// The settings of the file's first record, applied as "Parameter öffnen..."
// sets the controls: flags, spins, each slider's minimum then maximum, the
// positions (which a slider keeps inside its range), SliderKon. Refused
// whole: fewer than 80 bytes, a flag other than 0 or 1, a spin value outside
// 0..13, SliderKon outside 3..12, a slider range whose minimum exceeds its
// maximum.
FilParaOderFehler filParaAusBytes(std::span<const std::uint8_t> daten, std::string_view datei);

} // namespace ombrelo
