#pragma once
// The 39 slider values and their file record (".sld", 156 bytes: value of
// slider [g][j] at 12*(g-1) + 4*j, signed 32-bit little-endian).

#include "model/Zeichen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

constexpr int SliderMin = 0;
constexpr int SliderMax = 36;
constexpr int SliderStart = 12;
constexpr std::size_t TSliderGroesse = 156;

// v[g][j], g 1..13, j sign index; [0] unused
struct TSlider {
    std::array<std::array<std::int32_t, 3>, Spiele + 1> v{};
    friend bool operator==(const TSlider&, const TSlider&) = default;
};

TSlider sliderAlle(int wert);

// The first 156 bytes as a record; nothing when the data are shorter.
std::optional<TSlider> sliderAusBytes(std::span<const std::uint8_t> daten);
// The same for a file's bytes, or the message (naming datei) that refuses
// them; the window and the command line show the same words.
struct SliderOderFehler {
    std::optional<TSlider> slider;
    std::string fehler;
    explicit operator bool() const { return slider.has_value(); }
};
SliderOderFehler sliderAusDatei(std::span<const std::uint8_t> daten, std::string_view datei);
std::vector<std::uint8_t> sliderZuBytes(const TSlider& s);

constexpr int sliderKlemmen(std::int64_t v) {
    return v < SliderMin ? SliderMin : v > SliderMax ? SliderMax : static_cast<int>(v);
}

} // namespace ombrelo
