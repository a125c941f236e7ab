#pragma once
// Building a matchday record from what a player knows: the date, the
// pairings, kick-offs, the bookmakers' odds (or tendencies in percent) and
// the results. The input is text, as the editor's table and the CSV import
// hold it, so that one place checks it and names the game and the field of
// a mistake.
//
// Editing a record keeps what the user did not change: a field whose text is
// still the text the record itself gives keeps the record's value bit for
// bit, and fields the program only carries, the filler and the bytes behind
// a name stay as they were read. Only ranks that the main window could not
// use (Rang not the inverse of tendnum) are made anew from the tendencies.

#include "model/Spieltag.h"

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

struct SpielEingabe {
    std::string heim, gast; // UTF-8
    std::string anpfiff;    // "TT.MM.JJJJ HH:MM", empty for none
    // decimal odds; when any of the three is given they are the source of
    // the tendencies, else the tendencies in percent are
    Eins<std::string, 3> quote;
    Eins<std::string, 3> tendenz;
    bool beendet = false;
    bool gelost = false;
    std::string tore;    // "2:1", empty for none
    std::string zeichen; // result sign of a game drawn by lot: "1", "0", "2"
};

struct SpieltagEingabe {
    std::string datum; // "TT.MM.JJJJ", the Saturday of the week
    Eins<SpielEingabe, Spiele> spiele;
};

// The input that shows a record as it is: tendencies with one decimal, no
// odds, goals of finished games (and of others that hold any), the sign of
// a finished game drawn by lot.
SpieltagEingabe eingabeAusSpieltag(const TSpieltag& s);

// The record built from the input over basis (a record read from a file, or
// an empty one for a new matchday). Refused, with the game and the field
// named and nothing built, for: a date or kick-off that is none, a team name
// longer than 30 characters or with characters Windows-1252 cannot hold,
// odds that are no number or not above 1, tendencies that are no number,
// negative, or add up to 0, goals that are no "h:a" with both in 0..99, a
// finished game without goals, a finished game drawn by lot without its sign.
SpieltagOderFehler spieltagBauen(const SpieltagEingabe& e, const TSpieltag& basis = TSpieltag{});

// The tendencies the odds stand for: the implied probabilities 1/odds scaled
// to add up to 100, which takes the bookmaker's margin off each sign in
// proportion. [sign position 1..3]
Eins<double, 3> tendenzenAusQuoten(const Eins<double, 3>& quote);

// Ranks from tendencies: A for the highest; equal tendencies are ranked in
// the sign order "1", "0", "2". Rang[r] = the sign position with rank r,
// tendnum[k] = the rank of sign position k.
struct Raenge3 {
    Eins<std::uint8_t, 3> Rang{};
    Eins<std::uint8_t, 3> tendnum{};
};
Raenge3 raengeAusTendenzen(const Eins<double, 3>& tendenz);

// What the editor shows of one game while it is typed: the tendencies and
// their ranks, when the odds or tendencies given can be read, and the result
// sign that the goals (or, for a game drawn by lot, the entry) give.
struct SpielVorschau {
    std::optional<Eins<double, 3>> tendenz;
    Raenge3 raenge;
    std::optional<int> toto; // sign index 0..2
};
SpielVorschau spielVorschau(const SpielEingabe& e);

// Small readers shared with the CSV import. Blanks around are dropped.
// A decimal with "," or "." as its separator ("1,50", "1.5", "-3"); no
// thousands separators.
std::optional<double> dezimalLesen(std::string_view text);
// "TT.MM.JJJJ" (day and month may have one digit), years 1900..9999
std::optional<double> datumLesen(std::string_view text);
// "TT.MM.JJJJ HH:MM"
std::optional<double> anpfiffLesen(std::string_view text);

// Why a value cannot stand in its field, or nothing when it can. The reason
// is a sentence that names the value.
std::optional<std::string> teamFehler(std::string_view name);
std::optional<std::string> quoteFehler(std::string_view text);
std::optional<std::string> anpfiffFehler(std::string_view text);
std::optional<std::string> datumFehler(std::string_view text);
// "h:a" with both in 0..99; empty text is no goals, no mistake
std::optional<std::string> toreFehler(std::string_view text);

// the field names of the messages and the editor's column heads
inline constexpr const char* QuoteFeld[4] = {"", "Quote 1", "Quote 0", "Quote 2"};
inline constexpr const char* TendenzFeld[4] = {"", "Tendenz 1", "Tendenz 0", "Tendenz 2"};

} // namespace ombrelo
