#pragma once
// Scoring the rows against the result boxes: right signs so far ("Ri.") and
// right signs still reachable ("Chance"), and how many rows reach rank I..IV
// either way. A running game counts for "Ri." with its current sign; for
// "Chance" only finished games can miss, every other game is still winnable.

#include "evaluate/Ergebnisse.h"
#include "model/TErg.h"
#include "rows/ReihenTabelle.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

struct ErgebnisMengen {
    TErg GZMg; // result cells of finished games
    TErg GZMo; // result cells of games with a sign, not finished
    int offeneSpiele = Spiele;
    // "Ri." is shown only once some box holds a sign
    bool mitZeichen() const { return !(GZMg | GZMo).leer(); }
};
ErgebnisMengen ErgebnisMengenVon(const Ergebnisse& erg);

constexpr int Richtige(TErg reihe, const ErgebnisMengen& m) {
    return CountMenge(reihe & m.GZMo) + CountMenge(reihe & m.GZMg);
}
constexpr int Chancen(TErg reihe, const ErgebnisMengen& m) {
    return CountMenge(reihe & m.GZMg) + m.offeneSpiele;
}

struct Auswertung {
    ErgebnisMengen mengen;
    std::vector<std::uint8_t> richtige; // per row, [r - 1]
    std::vector<std::uint8_t> chancen;
    std::array<int, Spiele + 1> richtigeAnzahl{}; // rows by number of right signs
    std::array<int, Spiele + 1> chancenAnzahl{};  // rows by number of chances
};
Auswertung Auswerten(std::span<const TErg> TippM, const Ergebnisse& erg);

// The evaluation of the main table. Nothing is touched (nullopt) when the
// table shows no rows. TippM is rebuilt from the table first, so every row's
// counts come from that row's own signs whatever sorting happened since; a
// cell that is no sign throws as TippMfuellen does, before anything is
// written. Column 14 is left empty while no box holds a sign, column 15
// once every game is finished.
std::optional<Auswertung> Auswerten(ReihenTabelle& tabelle, std::vector<TErg>& TippM,
                                    const Ergebnisse& erg);

// The summary grids GRi and GCha: [0] the caption, [1..4] ranks I..IV.
using RangZeile = std::array<std::string, 5>;
inline constexpr std::string_view GRiTitel = "Richtige I - IV:";
inline constexpr std::string_view GChaTitel = "Chancen I - IV:";
RangZeile GRiTexte(const Auswertung& a);
// the counts are empty once every game is finished
RangZeile GChaTexte(const Auswertung& a);

} // namespace ombrelo
