/*
 * Builds the four matchday fixtures from one base. grund fills in fictional pairings, a tendency
 * table, derived ranks, kick-offs over Saturday and Sunday, a league per game, and nonzero values
 * in the remaining carried fields. The public builders then finish games, mark lots or clear
 * kick-offs on that base. raengeSetzen writes one ranking into four arrays, so any change to the
 * rank rules must keep them in step. Arrays are indexed from 1, and slot 0 is unused.
 */
#include "SpieltagFixtures.h"

#include "model/Datum.h"

#include <algorithm>

namespace ombrelo::testdaten {
namespace {

// fictional clubs
const std::array<std::array<const char*, 2>, Spiele + 1> Paarungen = {{
    {"", ""},
    {"FC Nordheide", "SV Blauwasser 07"},
    {"TuS Eichenkamp", "VfR Mühlbach"},
    {"SpVgg Tannenfeld", "Eintracht Rabenau"},
    {"SC Lindenhof", "Germania Weidenau"},
    {"FSV Sonnenberg", "Union Falkenstein"},
    {"VfB Kieselbach", "Rot-Weiß Ostergrund"},
    {"SG Haselbrunn", "Fortuna Grauwacke"},
    {"Kickers Ahornfeld", "Viktoria Nebelsee"},
    {"BSC Sternwiese", "TSV Ulmenbrück"},
    {"SV Kranichmoor", "FC Eulenstadt"},
    {"Blau-Gelb Lerchenau", "VfL Distelheim"},
    {"Arminia Quellental", "SC Fuchsgraben"},
    {"Preußen Mooskirch", "Borussia Öhringsee"},
}};

// Mixed tendencies with ties: game 2 ties "1" and "0" at the top, game 7 ties them below "2", and
// game 13 ties "1" and "2" below "0".
const std::array<std::array<double, 4>, Spiele + 1> Gemischt = {{
    {},
    {0, 45.5, 28.5, 26.0},
    {0, 33.5, 33.5, 33.0},
    {0, 60.0, 25.0, 15.0},
    {0, 20.2, 27.3, 52.5},
    {0, 38.4, 30.1, 31.5},
    {0, 70.5, 18.25, 11.25},
    {0, 25.0, 25.0, 50.0},
    {0, 41.0, 29.0, 30.0},
    {0, 50.0, 30.0, 20.0},
    {0, 12.5, 20.0, 67.5},
    {0, 36.0, 34.0, 30.0},
    {0, 48.3, 27.9, 23.8},
    {0, 30.0, 40.0, 30.0},
}};

// Saturday 6 March 2021; kick-offs Saturday 15:30 and 18:30, Sunday 15:30
TSpieltag grund(const std::array<std::array<double, 4>, Spiele + 1>& tendenz) {
    TSpieltag s;
    s.datum = datumWert(2021, 3, 6);
    for (int i = 1; i <= Spiele; ++i) {
        s.team[i][1] = Paarungen[i][0];
        s.team[i][2] = Paarungen[i][1];
        s.tendenz[i] = tendenz[i];
        // Needs the tendencies set on the line before.
        raengeSetzen(s, i);
        s.anpfiff[i] = i <= 6   ? datumWert(2021, 3, 6, 15, 30)
                       : i <= 9 ? datumWert(2021, 3, 6, 18, 30)
                                : datumWert(2021, 3, 7, 15, 30);
        s.liga[i] = i <= 9 ? 1 : 2;
    }
    s.Umsatz = 1234567.5;
    s.Quoten = {0, 25000.0, 800.5, 60.25, 9.75};
    s.tendAnzahl = {0, 7, 4, 2, 0};
    s.tzAnzahl = {0, 6, 4, 3};
    s.tzWechsel = 5;
    s.QFaktor = 12.5;
    return s;
}

void beenden(TSpieltag& s, int i, int heim, int gast) {
    s.spEnde[i] = true;
    s.ergebnis[i] = {0, heim, gast};
    // Sign 1 stands for a home win, 0 for a draw and 2 for an away win, so 1:2 gives 2.
    s.toto[i] = static_cast<std::uint8_t>(heim > gast ? 1 : heim == gast ? 0 : 2);
}

std::array<std::array<double, 4>, Spiele + 1> ueberall(double a, double b, double c) {
    std::array<std::array<double, 4>, Spiele + 1> t{};
    for (int i = 1; i <= Spiele; ++i)
        t[i] = {0, a, b, c};
    return t;
}

} // namespace

void raengeSetzen(TSpieltag& s, int i) {
    std::array<int, 3> k = {1, 2, 3};
    // stable_sort by descending tendency keeps tied signs in slip order; {20.2, 27.3, 52.5} gives
    // the order 3, 2, 1.
    std::stable_sort(k.begin(), k.end(),
                     [&](int a, int b) { return s.tendenz[i][a] > s.tendenz[i][b]; });
    // Rank r names sign k[r-1] in Rang, Rang39 and the transposed Rang3x13, and tendnum stores the
    // inverse, the rank per sign. For the example above, tendnum becomes {3, 2, 1}.
    for (int r = 1; r <= 3; ++r) {
        const auto pos = static_cast<std::uint8_t>(k[static_cast<std::size_t>(r - 1)]);
        s.Rang[i][r] = pos;
        s.Rang39[i][r] = pos;
        s.Rang3x13[r][i] = pos;
        s.tendnum[i][pos] = static_cast<std::uint8_t>(r);
    }
}

TSpieltag spieltagBeendet() {
    TSpieltag s = grund(Gemischt);
    const int tore[9][2] = {{}, {2, 1}, {0, 0}, {3, 0}, {1, 2}, {1, 1}, {4, 2}, {0, 1}, {2, 2}};
    for (int i = 1; i <= 8; ++i)
        beenden(s, i, tore[i][0], tore[i][1]);
    return s;
}

TSpieltag spieltagGelost() {
    TSpieltag s = grund(Gemischt);
    beenden(s, 1, 2, 1);
    s.auslosung[4] = true;
    s.anpfiff[4] = 0;
    s.auslosung[11] = true;
    s.anpfiff[11] = 0;
    // toto is overwritten after beenden, because the 0:0 alone would give a draw.
    beenden(s, 11, 0, 0);
    s.toto[11] = 1; // the lot decided for the home side
    s.anpfiff[12] = 0;
    return s;
}

TSpieltag spieltagDrittel() {
    // All tendencies are equal, so every game's ranks fall back to sign order.
    return grund(ueberall(100.0 / 3, 100.0 / 3, 100.0 / 3));
}

TSpieltag spieltagFavoriten() {
    return grund(ueberall(60, 25, 15));
}

} // namespace ombrelo::testdaten
