#pragma once
// What a set of rows is worth: the guarantee inside a structure and the win
// chances with the tendencies of a matchday.

#include "evaluate/Ergebnisse.h"
#include "model/Spieltag.h"
#include "systems/Ausgangsraum.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ombrelo {

// Ranks I..IV are 13..10 right signs; index 4 counts outcomes no row reaches
// with 10 right.
constexpr int RangAnzahl = 4;

struct RangVerteilung {
    // the fewest right signs some row reaches for every outcome; -1 without rows
    int garantie = -1;
    // outcomes by their best row's rank, [0] rank I .. [3] rank IV, [4] none
    std::array<std::uint64_t, RangAnzahl + 1> ausgaenge{};
};

// Exhaustive over every outcome inside the masks; the rows may lie anywhere.
RangVerteilung garantiePruefen(const ZeichenMasken& struktur, std::span<const Tippreihe> reihen);

// Probability of each sign per game, [g][sign index], each game summing to 1.
using Wahrscheinlichkeiten = std::array<std::array<double, 3>, Spiele + 1>;
Wahrscheinlichkeiten gleichverteilt();
// Each game's three tendencies normalised to sum 1; a game without a
// positive sum counts 1/3 each.
Wahrscheinlichkeiten wahrscheinlichkeitenAusSpieltag(const TSpieltag& s);

struct Gewinnchancen {
    RangVerteilung verteilung; // inside the structure, finished games fixed
    // probability that the best row has exactly that rank, [4] none
    std::array<double, RangAnzahl + 1> genau{};
    // probability that some row reaches that rank or better
    std::array<double, RangAnzahl> mindestens{};
    // expected number of rows with exactly that rank
    std::array<double, RangAnzahl> gewinnreihen{};
};

// Finished games (with a sign) are fixed to their result, for the outcomes
// counted inside the structure and for the probabilities alike; without a
// structure every outcome counts. The probabilities weigh all outcomes by the
// tendencies, whatever the structure.
Gewinnchancen chancenBerechnen(std::span<const Tippreihe> reihen,
                               const std::optional<ZeichenMasken>& struktur,
                               const Wahrscheinlichkeiten& t, const Ergebnisse& ergebnisse);

} // namespace ombrelo
