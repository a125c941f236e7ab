#pragma once
// Rows on the clipboard: the text "Tippreihen in die Zwischenablage" puts
// there, and the layouts "Zwischenablage einlesen" takes: rows of 13 adjacent
// signs, or fields cut at a comma, blank, semicolon or tab.

#include "rows/ReihenTabelle.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

// Rows 1..n, cells 1..13 joined by "," without quoting, CR LF after every
// line. UTF-8: the clipboard takes Unicode text. An empty table gives lines of
// twelve commas; the callers decide whether that is worth copying.
std::string GridinZwischenablage(const ReihenTabelle& grid);

// The separators tried on line 1, in this order.
inline constexpr std::array<char, 4> sepa = {',', ' ', ';', '\t'};

struct Einfuegen {
    // false: the text does not qualify; table and labels stay as they are
    bool genommen = false;
    // found in line 1 (untrimmed); none means rows of 13 adjacent signs
    std::optional<char> trenner;
    // the window's clear command runs before the rows go in
    bool tabelleLeeren = false;
    // rows 1..j with their cells from column 1 on, numbered
    ReihenTabelle reihen{0};

    int j() const { return reihen.zeilen(); }
    // data rows the table has afterwards: never fewer than one row line
    int zeilen() const { return std::max(j(), 1); }
};

// Parses pasted text. zelle11Leer tells whether cell (column 1, row 1) of the
// receiving table is empty; spalten is its width (pieces beyond it dropped).
Einfuegen zwischenablageZerlegen(std::string_view text, bool zelle11Leer,
                                 int spalten = ReihenTabelle::Spalten);

// Puts a parse into grid once the caller has run its clear command where
// asked: rows 1..j replaced whole, the table cut to zeilen() rows. Returns j.
int einfuegenAnwenden(ReihenTabelle& grid, Einfuegen e);

// Both steps; clearTable is the window's clear command (main window:
// BGridDelClick), run only when the parse asks for it; without one the table
// is emptied to 24 numbered rows. Returns j, 0 also when nothing changed.
int ZwischenablageInGrid(ReihenTabelle& grid, std::string_view text,
                         const std::function<void()>& clearTable,
                         int spalten = ReihenTabelle::Spalten);

} // namespace ombrelo
