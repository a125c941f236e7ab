#pragma once
// A row table: row 0 would hold the headings, rows 1..n one tip row each;
// column 0 the row number, 1..13 the signs, 14 right signs, 15 chance, 16 odds
// factor. It is the store of record of the current rows, so it must also hold
// whatever text a file or the clipboard put into a cell. Signs are kept as
// bytes and numbers as integers; other text only where it was put.

#include "model/Tippreihe.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrelo {

class ReihenTabelle {
public:
    static constexpr int Spalten = 17;
    static constexpr int SpalteNr = 0;
    static constexpr int SpalteRi = 14;
    static constexpr int SpalteChance = 15;
    static constexpr int SpalteQF = 16;

    explicit ReihenTabelle(int zeilen = 24);

    int zeilen() const { return static_cast<int>(nr_.size()); }
    // n data rows, every cell empty
    void leeren(int zeilen);
    // the rows, numbered 1..n, other columns empty
    void setzeReihen(const std::vector<Tippreihe>& reihen);
    void nummerieren();

    // r = 1..zeilen(), c = 0..16
    std::string zelle(int r, int c) const;
    bool leer(int r, int c) const;
    void setzeZelle(int r, int c, std::string_view text);

    // sign index of a game cell (g = 1..13), -1 when it holds no sign
    int zeichen(int r, int g) const {
        return z_[idx(r) * Spiele + g - 1] < 3 ? z_[idx(r) * Spiele + g - 1] : -1;
    }
    void setzeZeichen(int r, int g, TTz102 j) { z_[idx(r) * Spiele + g - 1] = j; }
    // all 13 game cells of row r at once, each zeichen[g - 1] a sign index 0..2
    void setzeZeichenReihe(int r, const std::uint8_t* zeichen);
    // the whole row when all 13 cells are signs
    bool reihe(int r, Tippreihe& aus) const;

    // integer columns 0, 14, 15: the number, or -1 when empty or not a number
    int zahl(int r, int c) const;
    void setzeZahl(int r, int c, int wert);

    // Rearranges whole rows: new row i+1 is the old row reihenfolge[i] (1-based).
    void ordnen(const std::vector<int>& reihenfolge);

private:
    static constexpr std::uint8_t ZLeer = 3, ZText = 4;
    static constexpr std::int32_t NLeer = -1, NText = -2;
    std::size_t idx(int r) const { return static_cast<std::size_t>(r - 1); }
    std::int32_t* zahlFeld(int r, int c);
    const std::int32_t* zahlFeld(int r, int c) const;

    std::vector<std::int32_t> nr_, ri_, cha_;
    std::vector<std::uint8_t> z_; // zeilen * 13
    std::vector<std::string> qf_;
    std::map<std::pair<int, int>, std::string> text_; // (row, column) for odd text
};

} // namespace ombrelo
