#pragma once
// The space of result rows (outcomes) a tip is measured against: per game the
// signs a result may take. Rows and outcomes are integer codes of a mixed-radix
// number, game 13 the fastest digit; the distance of every outcome to the
// nearest row comes from one multi-source breadth-first search over the
// one-sign neighbourhood.

#include "model/Slider.h"
#include "model/Tippreihe.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ombrelo {

// Per game the allowed sign indices as bits (bit j = sign index j); [0] unused.
using ZeichenMasken = std::array<std::uint8_t, Spiele + 1>;
constexpr std::uint8_t AlleZeichenMaske = 0b111;

ZeichenMasken alleZeichen();
// A sign is allowed while its slider is above 0.
ZeichenMasken maskenAusSlider(const TSlider& s);
// Number of outcomes: the product of the games' sign counts.
std::uint32_t ausgaengeAnzahl(const ZeichenMasken& m);
bool reiheInMasken(const Tippreihe& r, const ZeichenMasken& m);
int offeneSpiele(const ZeichenMasken& m); // games with more than one sign
// The allowed sign indices of one game in slip order "1", "0", "2".
std::vector<int> zeichenInFolge(std::uint8_t maske);

// No row within this many signs.
constexpr std::uint8_t KeinAbstand = 0xFF;

// Distance (number of wrong signs) from every node of the space to the nearest
// row. A row may lie outside the masks: the signs outside a game's mask are
// merged into one extra digit value that no outcome takes, so the Hamming
// distance of every outcome is kept while the space stays at most 3^13 nodes.
class Abstaende {
public:
    Abstaende(const ZeichenMasken& raum, std::span<const Tippreihe> reihen);

    bool leer() const { return !hatReihen_; }
    // distance of the outcome r (which must lie inside the masks)
    std::uint8_t abstand(const Tippreihe& r) const { return abstand_[code(r)]; }
    // Calls f(abstand) for every outcome inside teil, which must lie inside
    // the masks game by game.
    template <typename F> void jedesAusgang(const ZeichenMasken& teil, F&& f) const;
    // Calls f(abstand, gewicht) for every outcome inside teil, weighted by the
    // product of w[g][sign index] over the games.
    template <typename F>
    void jedesAusgangGewichtet(const ZeichenMasken& teil,
                               const std::array<std::array<double, 3>, Spiele + 1>& w, F&& f) const;

private:
    std::uint32_t code(const Tippreihe& r) const;
    void suchen(std::vector<std::uint32_t> quellen);

    std::array<std::uint8_t, Spiele> stellen_{};               // radix per game
    std::array<std::uint32_t, Spiele> schritt_{};              // stride per game
    std::array<std::array<std::uint8_t, 3>, Spiele> ziffer_{}; // sign index -> digit
    std::array<std::array<std::int8_t, 3>, Spiele> zeichen_{}; // digit -> sign index, -1 extra
    std::vector<std::uint8_t> abstand_;
    bool hatReihen_ = false;
};

template <typename F> void Abstaende::jedesAusgang(const ZeichenMasken& teil, F&& f) const {
    // offsets of the allowed digits per game, then a plain odometer
    std::array<std::array<std::uint32_t, 3>, Spiele> off{};
    std::array<int, Spiele> n{};
    for (int g = 0; g < Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            if (teil[g + 1] & (1u << j)) off[g][n[g]++] = ziffer_[g][j] * schritt_[g];
    for (int g = 0; g < Spiele; ++g)
        if (n[g] == 0) return;
    std::array<int, Spiele> d{};
    std::array<std::uint32_t, Spiele + 1> basis{}; // basis[g] = sum of offsets of games < g
    for (int g = 0; g < Spiele; ++g)
        basis[g + 1] = basis[g] + off[g][0];
    for (;;) {
        const std::uint32_t b = basis[Spiele - 1];
        for (int k = 0; k < n[Spiele - 1]; ++k)
            f(abstand_[b + off[Spiele - 1][k]]);
        int g = Spiele - 2;
        while (g >= 0 && ++d[g] == n[g]) {
            d[g] = 0;
            --g;
        }
        if (g < 0) return;
        for (int h = g; h < Spiele - 1; ++h)
            basis[h + 1] = basis[h] + off[h][d[h]];
    }
}

template <typename F>
void Abstaende::jedesAusgangGewichtet(const ZeichenMasken& teil,
                                      const std::array<std::array<double, 3>, Spiele + 1>& w,
                                      F&& f) const {
    std::array<std::array<std::uint32_t, 3>, Spiele> off{};
    std::array<std::array<double, 3>, Spiele> gew{};
    std::array<int, Spiele> n{};
    for (int g = 0; g < Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            if (teil[g + 1] & (1u << j)) {
                gew[g][n[g]] = w[g + 1][j];
                off[g][n[g]++] = ziffer_[g][j] * schritt_[g];
            }
    for (int g = 0; g < Spiele; ++g)
        if (n[g] == 0) return;
    std::array<int, Spiele> d{};
    std::array<std::uint32_t, Spiele + 1> basis{};
    std::array<double, Spiele + 1> prod{};
    prod[0] = 1.0;
    for (int g = 0; g < Spiele; ++g) {
        basis[g + 1] = basis[g] + off[g][0];
        prod[g + 1] = prod[g] * gew[g][0];
    }
    for (;;) {
        const std::uint32_t b = basis[Spiele - 1];
        const double p = prod[Spiele - 1];
        for (int k = 0; k < n[Spiele - 1]; ++k)
            f(abstand_[b + off[Spiele - 1][k]], p * gew[Spiele - 1][k]);
        int g = Spiele - 2;
        while (g >= 0 && ++d[g] == n[g]) {
            d[g] = 0;
            --g;
        }
        if (g < 0) return;
        for (int h = g; h < Spiele - 1; ++h) {
            basis[h + 1] = basis[h] + off[h][d[h]];
            prod[h + 1] = prod[h] * gew[h][d[h]];
        }
    }
}

} // namespace ombrelo
