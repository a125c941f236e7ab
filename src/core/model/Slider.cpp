#include "model/Slider.h"

#include "model/Binaer.h"
#include "model/Datei.h"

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

SliderOderFehler sliderAusDatei(std::span<const std::uint8_t> daten, std::string_view datei) {
    if (std::optional<TSlider> s = sliderAusBytes(daten)) return {s, {}};
    return {std::nullopt, "Die Slider-Datei \"" + dateiNameSicher(datei) +
                              "\" ist zu kurz: sie enthält " + std::to_string(daten.size()) +
                              " Bytes, eine Slider-Datei braucht " +
                              std::to_string(TSliderGroesse) + ".\n\nIch breche erst einmal ab."};
}

std::vector<std::uint8_t> sliderZuBytes(const TSlider& s) {
    std::vector<std::uint8_t> d(TSliderGroesse);
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            schreibeI32(d, 12 * (g - 1) + 4 * j, s.v[g][j]);
    return d;
}

} // namespace ombrelo
