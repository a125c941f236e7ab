#pragma once
// The tip structure of one row source: per game banker (one sign), two-way
// (two signs) or three-way. Four layers exist: 1 main table, 2 filter window,
// 3 sliders, 4 tip picture.

#include "model/Zeichen.h"

#include <array>
#include <cstdint>

namespace ombrelo {

struct Struktur {
    std::array<bool, Spiele + 1> Bank{}; // 1-based
    std::array<bool, Spiele + 1> ZW{};

    void leeren() { *this = Struktur{}; }
    int baenke() const;
    int zweiwege() const; // two-ways that are not also bankers
    int dreiwege() const { return Spiele - baenke() - zweiwege(); }
    // 3^D * 2^Z, at most 1,594,323
    std::uint32_t vollsystem() const;
};

std::uint32_t kombinationen(int zweiwege, int dreiwege);

enum StrukturLage { LageTabelle = 1, LageFilter = 2, LageSlider = 3, LageAbbild = 4 };
using StrukturLagen = std::array<Struktur, 5>; // [0] unused

} // namespace ombrelo
