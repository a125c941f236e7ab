#include "rows/Zwischenablage.h"

#include "model/Utf8.h"
#include "model/Zelltext.h"
#include "rows/ReihenDatei.h"

#include <vector>

namespace ombrelo {
namespace {

constexpr std::size_t ZeichenZeile = Spiele;            // 13 adjacent signs
// With 13 signs this is 25 characters; separated lines shorter than that after trimming are
// skipped unless the separator is a tab.
constexpr std::size_t MinTrennerZeile = 2 * Spiele - 1; // 13 signs and 12 separators

// Order in sepa decides, not position: a line holding both a blank and a comma takes the comma.
std::optional<char> trennerSuchen(std::string_view zeile1) {
    for (char t : sepa)
        if (zeile1.find(t) != std::string_view::npos) return t;
    return std::nullopt;
}

// 13 characters of a line, one per game column
void zeichenEinzeln(ReihenTabelle& t, int r, std::string_view z) {
    std::size_t i = 0;
    // utf8ZeichenBytes gives the byte length of the character at i, so a multi-byte sign fills one
    // cell; stops after 13 columns or at the end of the line.
    for (int c = 1; c <= Spiele && i < z.size(); ++c) {
        const std::size_t n = utf8ZeichenBytes(z, i);
        t.setzeZelle(r, c, z.substr(i, n));
        i += n;
    }
}

// the line cut at every separator, empty pieces included
void zerschneiden(ReihenTabelle& t, int r, std::string_view z, char trenner, int maxSpalte) {
    std::size_t anfang = 0;
    for (int c = 1; c <= maxSpalte; ++c) {
        // npos is mapped to the line's end so the last piece runs to it. Example "1,,2": cell 1
        // gets "1", column 2 stays untouched, cell 3 gets "2". Pieces past maxSpalte are dropped.
        const std::size_t pos = std::min(z.find(trenner, anfang), z.size());
        if (pos > anfang) t.setzeZelle(r, c, z.substr(anfang, pos - anfang));
        if (pos == z.size()) break;
        anfang = pos + 1;
    }
}

} // namespace

std::string GridinZwischenablage(const ReihenTabelle& grid) {
    std::string s;
    // 27 bytes per row: 13 single-byte signs, 12 commas, CR LF.
    s.reserve(static_cast<std::size_t>(grid.zeilen()) * (2 * Spiele + 1));
    for (int r = 1; r <= grid.zeilen(); ++r) {
        for (int g = 1; g <= Spiele; ++g) {
            if (g > 1) s += ',';
            // A non-negative sign index is written through zeichenChar; otherwise the cell's own
            // text, and an empty cell leaves only the comma.
            const int j = grid.zeichen(r, g);
            if (j >= 0)
                s += zeichenChar(j);
            else if (!grid.leer(r, g))
                s += grid.zelle(r, g);
        }
        s += "\r\n";
    }
    return s;
}

Einfuegen zwischenablageZerlegen(std::string_view roh, bool zelle11Leer, int spalten) {
    Einfuegen e;
    if (roh.empty()) return e;
    const std::string text = utf8Bereinigen(roh);
    const std::vector<std::string_view> zeilen = textZeilen(text);
    if (zeilen.empty()) return e;
    e.trenner = trennerSuchen(zeilen[0]);

    std::vector<std::string_view> genommen;
    if (!e.trenner) {
        // Line 1, or failing that line 2, must look like a row; then every line
        // of 13 characters is one, the rest is skipped.
        auto passt = [](std::string_view z) { return utf8Laenge(trimmen(z)) == ZeichenZeile; };
        if (!passt(zeilen[0]) && !(zeilen.size() > 1 && passt(zeilen[1]))) return e;
        for (std::string_view z : zeilen)
            if (passt(z)) genommen.push_back(trimmen(z));
    } else {
        // Spreadsheet lines (tab) count whatever their length, even when empty.
        const bool tab = *e.trenner == '\t';
        for (std::string_view z : zeilen) {
            const std::string_view t = trimmen(z);
            if (tab || utf8Laenge(t) >= MinTrennerZeile) genommen.push_back(t);
        }
        // The clear command is asked for only with a separator and only when cell (1,1) already
        // holds something.
        e.tabelleLeeren = !zelle11Leer;
    }

    e.genommen = true;
    e.reihen.leeren(static_cast<int>(genommen.size()));
    // One column fewer than the clamped width receives pieces, so a width of 1 or less gives none.
    const int maxSpalte = std::clamp(spalten, 1, ReihenTabelle::Spalten) - 1;
    for (std::size_t i = 0; i < genommen.size(); ++i) {
        const int r = static_cast<int>(i + 1);
        if (e.trenner)
            zerschneiden(e.reihen, r, genommen[i], *e.trenner, maxSpalte);
        else
            zeichenEinzeln(e.reihen, r, genommen[i]);
    }
    e.reihen.nummerieren();
    return e;
}

int einfuegenAnwenden(ReihenTabelle& grid, Einfuegen e) {
    if (!e.genommen) return 0;
    const int j = e.j();
    // A paste that qualified but yielded no rows still changes the table: cut to one row, or given
    // one when it had none.
    if (j > 0) {
        grid = std::move(e.reihen);
    } else if (grid.zeilen() > 0) {
        grid.ordnen({1}); // one row line stays, as it was
    } else {
        grid.leeren(1);
    }
    return j;
}

int ZwischenablageInGrid(ReihenTabelle& grid, std::string_view text,
                         const std::function<void()>& clearTable, int spalten) {
    // A grid without rows counts as having an empty cell (1,1).
    Einfuegen e = zwischenablageZerlegen(text, grid.zeilen() < 1 || grid.leer(1, 1), spalten);
    if (e.tabelleLeeren) {
        if (clearTable) {
            clearTable();
        } else {
            grid.leeren(24);
            grid.nummerieren();
        }
    }
    return einfuegenAnwenden(grid, std::move(e));
}

} // namespace ombrelo
