#pragma once
// What the 13 result boxes and finished boxes of the main window hold.
// A result box holds at most one character: "1", "0", "2" or nothing. A game
// can only be finished while its box holds a sign (emptying the box unchecks
// it), so a finished flag without a sign is read as not finished.

#include "model/Zeichen.h"

#include <array>
#include <string_view>

namespace ombrelo {

struct SpielStand {
    int zeichen = -1;     // sign index 0..2; anything else is an empty box
    bool beendet = false; // the finished box is checked
};

// [game 1..13]; index 0 unused
using Ergebnisse = std::array<SpielStand, Spiele + 1>;

constexpr bool hatZeichen(const SpielStand& s) {
    return s.zeichen >= 0 && s.zeichen <= 2;
}
constexpr bool istBeendet(const SpielStand& s) {
    return s.beendet && hatZeichen(s);
}

// sign index of a result box's text; -1 unless it is exactly one sign
constexpr int ergebnisZeichen(std::string_view box) {
    return box.size() == 1 ? zeichenIndex(box[0]) : -1;
}

// Key filter of the result boxes: "1", "0", "2" pass, "X"/"x" become "0",
// every other character is dropped ('\0'). Backspace is the window's.
constexpr char ergebnisTaste(char taste) {
    if (taste == '1' || taste == '0' || taste == '2') return taste;
    if (taste == 'X' || taste == 'x') return '0';
    return '\0';
}

} // namespace ombrelo
