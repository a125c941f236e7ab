#include "display/Zellfarben.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ombrelo;

namespace {

ZellStil stil(std::optional<Farbe> hg, Farbe text, bool fett, Ausrichtung a) {
    ZellStil s;
    s.hintergrund = hg;
    s.text = text;
    s.fett = fett;
    s.ausrichtung = a;
    return s;
}

constexpr auto Mitte = Ausrichtung::Mitte;
constexpr auto Rechts = Ausrichtung::Rechts;

// Game 1 banker, game 2 two-way, game 3 three-way.
FarbKontext kontext() {
    FarbKontext k;
    k.struktur.Bank[1] = true;
    k.struktur.ZW[2] = true;
    return k;
}

} // namespace

TEST(Zellfarben, OddsFactorClassBoundaries) {
    struct Fall {
        double x;
        int klasse;
    };
    for (const Fall f : {Fall{0.0, 1},
                         {0.99, 1},
                         {1, 2},
                         {4.99, 2},
                         {5, 3},
                         {9.99, 3},
                         {10, 4},
                         {24.9, 4},
                         {25, 5},
                         {65, 5},
                         {65.1, 6},
                         {80, 6},
                         {80.5, 7},
                         {2082.3, 7}})
        EXPECT_EQ(QFKlasse(f.x), f.klasse) << f.x;
}

TEST(Zellfarben, OddsFactorCells) {
    struct Fall {
        const char* text;
        ZellStil erwartet;
    };
    const Fall faelle[] = {
        {"0,990", stil(QFarben[1], Weiss, false, Rechts)},
        {"1,000", stil(QFarben[2], Weiss, false, Rechts)},
        {"24,90", stil(QFarben[4], Schwarz, false, Rechts)},
        {"25,00", stil(QFarben[5], Schwarz, false, Rechts)},
        {"80,00", stil(QFarben[6], Weiss, false, Rechts)},
        {"80,5", stil(QFarben[7], Weiss, false, Rechts)},
        {"2.082,3", stil(QFarben[7], Weiss, false, Rechts)},
        {"", ZellStil{}},
        {"abc", ZellStil{}}, // drawn plainly, never a failing repaint
    };
    const FarbKontext k = kontext();
    for (const Fall& f : faelle) {
        EXPECT_EQ(G1Zellstil(k, 16, f.text), f.erwartet) << f.text;
        EXPECT_EQ(GridsZellstil(k, 14, f.text), f.erwartet) << f.text; // special window: column 14
    }
}

TEST(Zellfarben, StructureAndResultColours) {
    struct Fall {
        int spiel;
        const char* text;
        const char* ergebnis;
        bool beendet;
        ZellStil erwartet;
    };
    const Fall faelle[] = {
        {1, "1", "", false, stil(BankFarbe, Schwarz, false, Mitte)},
        {2, "0", "", true, stil(ZWFarbe, Schwarz, false, Mitte)},
        {3, "2", "", false, stil(Weiss, Schwarz, false, Mitte)},
        {2, "", "1", true, stil(ZWFarbe, Schwarz, false, Mitte)}, // no sign, no result colour
        {3, "X", "X", true, stil(Weiss, Schwarz, false, Mitte)},  // not a sign either
        {1, "1", "1", true, stil(ErgebnisRichtig, Weiss, true, Mitte)},
        {1, "0", "1", true, stil(ErgebnisFalsch, Weiss, true, Mitte)},
        {2, "2", "2", false, stil(VorlaeufigGleich, Schwarz, false, Mitte)},
        {3, "0", "2", false, stil(VorlaeufigAnders, Schwarz, false, Mitte)},
    };
    for (const Fall& f : faelle) {
        FarbKontext k = kontext();
        k.ergebnis[static_cast<std::size_t>(f.spiel)] = f.ergebnis;
        k.beendet[static_cast<std::size_t>(f.spiel)] = f.beendet;
        EXPECT_EQ(G1Zellstil(k, f.spiel, f.text), f.erwartet)
            << "game " << f.spiel << " '" << f.text << "' result '" << f.ergebnis << "'";
        // the special window's tables show the structure only
        if (*f.text) {
            EXPECT_EQ(GridsZellstil(k, f.spiel, f.text).hintergrund, f.spiel == 1   ? BankFarbe
                                                                     : f.spiel == 2 ? ZWFarbe
                                                                                    : Weiss);
        }
    }
    FarbKontext k = kontext();
    EXPECT_EQ(GridsZellstil(k, 1, ""), ZellStil{}); // empty: the table's background
}

TEST(Zellfarben, TendencyColours) {
    FarbKontext k = kontext();
    k.markierung = Markierung::TendenzABC;
    k.TendM[1].hinzu(1); // game 1 "1"
    k.TendM[2].hinzu(2); // game 1 "0"
    k.TendM[2].hinzu(1); // also in B: A wins
    k.TendM[3].hinzu(3); // game 1 "2"
    k.ergebnis[1] = "1"; // result colours belong to the other marking
    k.beendet[1] = true;
    struct Fall {
        int spiel;
        const char* text;
        int rang;
    };
    for (const Fall f : {Fall{1, "1", 1}, {1, "0", 2}, {1, "2", 3}, {2, "1", 4}}) {
        const ZellStil erwartet = stil(defABCCol[static_cast<std::size_t>(f.rang)],
                                       defABCfont[static_cast<std::size_t>(f.rang)], false, Mitte);
        EXPECT_EQ(G1Zellstil(k, f.spiel, f.text), erwartet) << f.spiel << f.text;
        EXPECT_EQ(GridsZellstil(k, f.spiel, f.text), erwartet) << f.spiel << f.text;
    }
    EXPECT_FALSE(G1Zellstil(k, 1, "").hintergrund.has_value());

    FarbKontext ohneSpieltag;
    ohneSpieltag.markierung = Markierung::TendenzABC;
    EXPECT_EQ(G1Zellstil(ohneSpieltag, 5, "0").hintergrund, defABCCol[4]);
}

TEST(Zellfarben, RankColumnsAndSmallGrids) {
    const FarbKontext k = kontext();
    struct Fall {
        const char* text;
        std::optional<Farbe> hg;
    };
    for (const Fall f : {Fall{"13", RangCol[13]},
                         {" 12", RangCol[12]},
                         {"11", RangCol[11]},
                         {"   10 ", RangCol[10]},
                         {"9", Weiss},
                         {"0", Weiss},
                         {"---", Weiss},
                         {"", std::nullopt}})
        for (const int spalte : {14, 15})
            EXPECT_EQ(G1Zellstil(k, spalte, f.text).hintergrund, f.hg)
                << spalte << " '" << f.text << "'";
    EXPECT_EQ(G1Zellstil(k, 14, "12").ausrichtung, Mitte);
    EXPECT_EQ(G1Zellstil(k, 0, " 7"), ZellStil{});

    EXPECT_EQ(G2Zellstil(k.struktur, 1, "72"), stil(BankFarbe, Schwarz, false, Mitte));
    EXPECT_EQ(G2Zellstil(k.struktur, 2, "36"), stil(ZWFarbe, Schwarz, false, Mitte));
    EXPECT_EQ(G2Zellstil(k.struktur, 3, "24"), stil(Weiss, Schwarz, false, Mitte));
    EXPECT_FALSE(G2Zellstil(k.struktur, 1, "").hintergrund.has_value());

    for (int spalte = 1; spalte <= 4; ++spalte)
        EXPECT_EQ(RangZellstil(spalte),
                  stil(RangCol[static_cast<std::size_t>(14 - spalte)], Schwarz, true, Mitte));
    EXPECT_FALSE(RangZellstil(0).hintergrund.has_value());
}
