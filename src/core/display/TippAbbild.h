#pragma once
// What the tip picture shows: per game how many rows carry each sign, the
// game's role in the tip structure (which colours its counts), the numbers of
// bankers, two-ways and three-ways, and the kick-off of each pairing.

#include "display/Farben.h"
#include "model/Struktur.h"
#include "rows/ReihenTabelle.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrelo {

// count colours of the tip picture: [1] banker, [2] two-way, [3] three-way,
// [4] empty; [0] is not used
inline constexpr std::array<Farbe, 5> LSpArtCol = {Weiss, 0x93FF93, 0xBCE2FA, 0xFDF3CC, 0xFF9B9B};

struct TippAbbild {
    int reihen = 0;
    // [g][digit]: rows that give game g the sign digit 0, 1, 2
    std::array<std::array<int, 3>, Spiele + 1> anzahl{};
    Struktur struktur;
};

// Counts the rows 1..n of a table. Every game cell must hold a sign (check
// with keinTippzeichenMeldung first); a cell without one throws
// std::invalid_argument, so a half count never reaches the window.
TippAbbild tippAbbildZaehlen(const ReihenTabelle& tabelle);

// LSpArtCol of game g: banker, else two-way, else three-way
Farbe anzahlFarbe(const Struktur& s, int g);

// "Bänke: 3"; the number is left out when it is 0 ("ZW: ")
std::string strukturText(std::string_view wort, int n);

// weekday and time joined by a blank ("Sa 15:30"); a kick-off of 0 is the
// date count's day 0 and shows as "Sa 00:00"; an unreadable value as ""
std::string abbildAnstoss(double anpfiff);

} // namespace ombrelo
