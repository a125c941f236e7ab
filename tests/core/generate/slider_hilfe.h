#pragma once
// Slider values with a given structure: the first games bankers on "1", the
// next ones two-ways, the rest three-ways at 12.

#include "model/Slider.h"

#include <array>

inline ombrelo::TSlider sliderMitStruktur(int baenke, int zweiwege,
                                          std::array<std::int32_t, 3> zweiweg = {18, 18, 0}) {
    ombrelo::TSlider s = ombrelo::sliderAlle(12);
    int g = 1;
    for (int i = 0; i < baenke; ++i, ++g)
        s.v[g] = {0, 36, 0};
    for (int i = 0; i < zweiwege; ++i, ++g)
        s.v[g] = zweiweg;
    return s;
}
