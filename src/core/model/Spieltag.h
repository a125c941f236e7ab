#pragma once
// The matchday record and its file (".sptag"): one 1648-byte little-endian
// record without header. The fields lie at the offsets of the server's
// record layout (natural alignment, so there are three filler runs). The
// record keeps the bytes it was read from: a save writes every field over
// them, so fields the program only carries, the filler and the insignificant
// bytes behind a team name come back exactly as they were read.

#include "model/TErg.h"
#include "model/Zeichen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

constexpr std::size_t TSpieltagGroesse = 1648;
constexpr std::size_t TeamnameMax = 30; // string[30]

// Byte offsets of the fields.
namespace SpieltagOffset {
constexpr std::size_t datum = 0;
constexpr std::size_t team = 8;        // [13][2] x 31 bytes
constexpr std::size_t tendenz = 816;   // [13][3] x Double
constexpr std::size_t Rang = 1128;     // [13][3] x Byte
constexpr std::size_t Rang39 = 1167;   // [13][3] x Byte
constexpr std::size_t Rang3x13 = 1206; // [3][13] x Byte
constexpr std::size_t tendnum = 1245;  // [13][3] x Byte
constexpr std::size_t ergebnis = 1284; // [13][2] x Integer
constexpr std::size_t toto = 1388;
constexpr std::size_t spEnde = 1401;
constexpr std::size_t auslosung = 1414;
constexpr std::size_t anpfiff = 1432; // [13] x Double
constexpr std::size_t liga = 1536;    // [13] x Integer
constexpr std::size_t Umsatz = 1592;
constexpr std::size_t Quoten = 1600; // [4] x Double
constexpr std::size_t tendAnzahl = 1632;
constexpr std::size_t tzAnzahl = 1636;
constexpr std::size_t tzWechsel = 1639;
constexpr std::size_t QFaktor = 1640;
} // namespace SpieltagOffset

// Arrays are 1-based like the domain: game i 1..13, sign position k 1..3
// ("1", "0", "2"), rank r 1..3 (A, B, C), team side 1 home / 2 away; index 0
// is unused and not stored.
template <typename T, std::size_t N> using Eins = std::array<T, N + 1>;

struct TSpieltag {
    double datum = 0; // days since 1899-12-30
    // UTF-8 in memory; no braces: clang 14 crashes on them here
    Eins<Eins<std::string, 2>, Spiele> team;
    Eins<Eins<double, 3>, Spiele> tendenz{};        // percent per sign position
    Eins<Eins<std::uint8_t, 3>, Spiele> Rang{};     // [i][r] = sign position with rank r
    Eins<Eins<std::uint8_t, 3>, Spiele> Rang39{};   // carried
    Eins<Eins<std::uint8_t, Spiele>, 3> Rang3x13{}; // carried, [r][i]
    Eins<Eins<std::uint8_t, 3>, Spiele> tendnum{};  // [i][k] = rank of the sign, 1..3
    Eins<Eins<std::int32_t, 2>, Spiele> ergebnis{}; // goals [i][1] home, [i][2] away
    Eins<std::uint8_t, Spiele> toto{};              // result sign index 0..2
    Eins<bool, Spiele> spEnde{};
    Eins<bool, Spiele> auslosung{};
    Eins<double, Spiele> anpfiff{};    // 0 = no kick-off given
    Eins<std::int32_t, Spiele> liga{}; // carried
    double Umsatz = 0;                 // carried
    Eins<double, 4> Quoten{};          // carried
    Eins<std::int8_t, 4> tendAnzahl{}; // carried
    Eins<std::int8_t, 3> tzAnzahl{};   // carried
    std::int8_t tzWechsel = 0;         // carried
    double QFaktor = 0;                // carried

    // the record as read; all zero for a record built in memory
    std::array<std::uint8_t, TSpieltagGroesse> roh{};
};

// A record, or the German message (ending in "Ich breche erst einmal ab.")
// saying why there is none.
struct SpieltagOderFehler {
    std::optional<TSpieltag> spieltag;
    std::string fehler;
    explicit operator bool() const { return spieltag.has_value(); }
};

// Reads the first record of a file's bytes; datei names the file in the
// message. Refused whole: data shorter than one record, a tendnum outside
// 1..4, a finished game whose result is no sign index, a favourite or
// outsider rank (Rang[i][1], Rang[i][3]) that names no sign, a tendency that
// is not a number from 0 to 100. The window and every command of the
// command line take a record only through here. A tendnum of 4 is read
// as 3 (so a save writes 3). A team name's length byte above 30 reads 30.
SpieltagOderFehler spieltagAusBytes(std::span<const std::uint8_t> daten, std::string_view datei);

// Exactly one record. A team name longer than 30 Windows-1252 characters is
// cut to 30.
std::vector<std::uint8_t> spieltagZuBytes(const TSpieltag& s);

// For each tendency rank 1..3 the cells 3(i-1)+k whose sign has that rank;
// [0] stays empty. A rank of 4 counts as 3; anything else outside 1..3 counts
// nowhere.
std::array<TErg, 4> TendMAusSpieltag(const TSpieltag& s);

// What the main window hands to "Spieltag speichern" for game i: the text of
// its result box and whether its finished box is checked.
struct ErgebnisEingabe {
    std::string text;
    bool beendet = false;
};
using ErgebnisEingaben = Eins<ErgebnisEingabe, Spiele>;

// The record with the results taken over: spEnde[i] from the finished box,
// toto[i] from a non-empty result box (an empty box keeps the sign the record
// holds). A box holding anything but one of 0, 1, 2 (blanks around allowed)
// refuses the whole save, so nothing is written.
SpieltagOderFehler ErgebnisseUebernehmen(const TSpieltag& s, const ErgebnisEingaben& eingaben);

inline constexpr std::string_view SpeichernOhneSpieltag =
    "Für das Speichern von Spielausgängen muss ein Spieltag eingelesen worden sein.";
inline constexpr std::string_view FrageErgebnisseSpeichern =
    "Sollen die geänderten Spieltagsergebnisse gespeichert werden?";
inline constexpr std::string_view HinweisNurBeendete =
    "Nur die Tippzeichen für beendete Spiele werden gespeichert!";

} // namespace ombrelo
