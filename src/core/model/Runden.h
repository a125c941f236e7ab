#pragma once
// Rounding to the nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4), the program's one rounding rule.

#include <cmath>
#include <cstdint>

namespace ombrelo {

// NaN gives 0; values beyond +-2^53 are clamped there, so nothing overflows.
inline std::int64_t rundeGerade(double x) {
    constexpr double Grenze = 9007199254740992.0; // 2^53
    if (std::isnan(x)) return 0;
    if (x > Grenze) x = Grenze;
    if (x < -Grenze) x = -Grenze;
    const double unten = std::floor(x);
    const double rest = x - unten; // exact for doubles
    auto n = static_cast<std::int64_t>(unten);
    if (rest > 0.5 || (rest == 0.5 && (n & 1) != 0)) ++n;
    return n;
}

} // namespace ombrelo
