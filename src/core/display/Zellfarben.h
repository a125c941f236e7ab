#pragma once
// How the row tables paint their cells. Pure functions of the cell's column
// and text and of a context the window fills once per repaint; the table's
// delegate fills the background, then draws the text in the given colour,
// weight and alignment. Rows are data rows (>= 1); the heading row and
// column 0 are drawn by the table itself.

#include "display/Farben.h"
#include "model/Struktur.h"
#include "model/TErg.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

enum class Ausrichtung { Links, Mitte, Rechts };

struct ZellStil {
    std::optional<Farbe> hintergrund; // nothing: the table's own background
    Farbe text = Schwarz;
    bool fett = false;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    friend bool operator==(const ZellStil&, const ZellStil&) = default;
};

// The choice of the radio group "RGMark" (item 0 first).
enum class Markierung { BaenkeUndZW = 0, TendenzABC = 1 };

struct FarbKontext {
    Markierung markierung = Markierung::BaenkeUndZW;
    // the structure the game columns are coloured by: layer 1 for the main
    // table, layer 3 (the sliders) for the special window's tables
    Struktur struktur;
    // per game 1..13 the text of its result-sign box and its "finished" box;
    // only the main table shows result colours
    std::array<std::string, Spiele + 1> ergebnis{};
    std::array<bool, Spiele + 1> beendet{};
    // cells of tendency rank A, B, C ([1..3]); empty sets without a matchday
    std::array<TErg, 4> TendM{};
};

// Odds-factor class 1..7 of a value (QFarben): < 1, < 5, < 10, < 25 give
// 1..4; > 80 gives 7, > 65 gives 6, the rest (25..65, 80 included in 6) 5.
int QFKlasse(double x);

// An odds-factor cell: class background, white text for classes 1, 2, 6, 7,
// right-aligned. Empty or unreadable text is drawn plainly.
ZellStil QFZellstil(std::string_view text);

// Main row table G1, columns 0..16: game columns by the marking (structure
// and result colours, or tendency ranks), 14 and 15 by RangCol, 16 by the
// odds-factor class.
ZellStil G1Zellstil(const FarbKontext& k, int spalte, std::string_view text);

// The 15-column tables of the special window (frame TFfrGrids): game columns
// by the marking without result colours, column 14 the odds factor; empty
// cells take the table's background.
ZellStil GridsZellstil(const FarbKontext& k, int spalte, std::string_view text);

// Sign-distribution grid G2, rows and columns >= 1 (column = game).
ZellStil G2Zellstil(const Struktur& lage, int spalte, std::string_view text);

// Rank and chance grids GRi, GCha: columns 1..4 are ranks I..IV.
ZellStil RangZellstil(int spalte);

} // namespace ombrelo
