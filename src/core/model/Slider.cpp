#include "model/Slider.h"

#include "model/Binaer.h"

namespace ombrelo {

TSlider sliderAlle(int wert) {
    TSlider s;
    for (int g = 1; g <= Spiele; ++g)
        s.v[g] = {wert, wert, wert};
    return s;
}

std::optional<TSlider> sliderAusBytes(std::span<const std::uint8_t> daten) {
    if (daten.size() < TSliderGroesse) return std::nullopt;
    TSlider s;
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            s.v[g][j] = leseI32(daten, 12 * (g - 1) + 4 * j);
    return s;
}

std::vector<std::uint8_t> sliderZuBytes(const TSlider& s) {
    std::vector<std::uint8_t> d(TSliderGroesse);
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            schreibeI32(d, 12 * (g - 1) + 4 * j, s.v[g][j]);
    return d;
}

} // namespace ombrelo
