#pragma once
// Shared by the row-file and clipboard tests: a table row as its cell texts.

#include "rows/ReihenTabelle.h"

#include <string>
#include <vector>

namespace ombrelo::test {

using Zellen = std::vector<std::string>;

// cells 1..16 of row r, trailing empty cells left off
inline Zellen zellen(const ReihenTabelle& t, int r) {
    Zellen z;
    for (int c = 1; c < ReihenTabelle::Spalten; ++c)
        z.push_back(t.zelle(r, c));
    while (!z.empty() && z.back().empty())
        z.pop_back();
    return z;
}

inline std::vector<Zellen> alleZeilen(const ReihenTabelle& t) {
    std::vector<Zellen> v;
    for (int r = 1; r <= t.zeilen(); ++r)
        v.push_back(zellen(t, r));
    return v;
}

// a row of the 13 signs of text, e.g. "1022101120012"
inline Zellen zeichen(const std::string& text) {
    Zellen z;
    for (char ch : text)
        z.emplace_back(1, ch);
    return z;
}

inline ReihenTabelle tabelleAus(const std::vector<Zellen>& zeilen) {
    ReihenTabelle t(static_cast<int>(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c)
            t.setzeZelle(static_cast<int>(r + 1), static_cast<int>(c + 1), zeilen[r][c]);
    t.nummerieren();
    return t;
}

} // namespace ombrelo::test
