#pragma once
// The tendency conversion of a matchday load: a game's three bookmaker
// tendencies become whole percentages for the tendency panels and slider
// values for "Slider-Werte nach Quoten". Both are rounded halves-to-even; the
// percentages are corrected to 100 on the largest value, the slider values to
// 36 on the smallest, ties going to the draw in both.

#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/Zeichen.h"

#include <array>
#include <cstdint>

namespace ombrelo {

struct TendenzWandlung {
    std::array<std::int64_t, 4> prozent{}; // [sign position 1..3]
    TDreiString texte;                     // the same as decimal texts
    TDreiInt<std::int64_t> QSlide{};       // [sign index 0..2], adding up to 36
};

// tendenz[k] in percent for sign positions k = 1..3 ([0] unused)
TendenzWandlung TendenzWandeln(const std::array<double, 4>& tendenz);

// The slider values of every game of a record, as the sliders take them
// (clamped to 0..36, which only tendencies outside 0..100 can need).
TSlider QSlide(const TSpieltag& s);

} // namespace ombrelo
