// Any bytes as a slider file: refused when short, else applied as "Positionen
// einlesen..." applies it, leaving every slider in range.

#include "generate/SliderRegeln.h"
#include "model/Slider.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrelo;
    const std::optional<TSlider> satz = sliderAusBytes(std::span(data, size));
    if (satz.has_value() != (size >= TSliderGroesse)) __builtin_trap();
    if (!satz) return 0;
    StrukturLagen lagen;
    SliderModell modell(lagen);
    modell.uebernehmen(*satz);
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            if (modell.werte().v[g][j] < SliderMin || modell.werte().v[g][j] > SliderMax)
                __builtin_trap();
    if (sliderAusBytes(sliderZuBytes(modell.werte())) != modell.werte()) __builtin_trap();
    return 0;
}
