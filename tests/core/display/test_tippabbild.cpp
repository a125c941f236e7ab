#include "display/TippAbbild.h"
#include "model/Datum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace ombrelo;

namespace {

ReihenTabelle tabelle(std::initializer_list<const char*> reihen) {
    ReihenTabelle t(static_cast<int>(reihen.size()));
    int r = 1;
    for (const char* reihe : reihen) {
        for (int g = 1; g <= Spiele; ++g)
            t.setzeZelle(r, g, std::string(1, reihe[g - 1]));
        ++r;
    }
    return t;
}

} // namespace

TEST(TippAbbild, CountsPerSignDigitAndStructure) {
    const TippAbbild a =
        tippAbbildZaehlen(tabelle({"1012012012111", "1002012012120", "1022012012102"}));
    EXPECT_EQ(a.reihen, 3);
    // [g][digit 0, 1, 2]
    EXPECT_EQ(a.anzahl[1], (std::array<int, 3>{0, 3, 0}));
    EXPECT_EQ(a.anzahl[3], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(a.anzahl[12], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(a.anzahl[13], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(a.struktur.baenke(), 10);
    EXPECT_EQ(a.struktur.zweiwege(), 0);
    EXPECT_EQ(a.struktur.dreiwege(), 3);
    EXPECT_EQ(anzahlFarbe(a.struktur, 1), 0x93FF93u);
    EXPECT_EQ(anzahlFarbe(a.struktur, 3), 0xFDF3CCu);
}

// a half count must never reach the window
TEST(TippAbbild, CellWithoutSignThrows) {
    ReihenTabelle t = tabelle({"1111111111111", "1111111111111"});
    t.setzeZelle(2, 7, "X");
    EXPECT_THROW(tippAbbildZaehlen(t), std::invalid_argument);
}

TEST(TippAbbild, Texts) {
    EXPECT_EQ(strukturText("Bänke:", 3), "Bänke: 3");
    EXPECT_EQ(strukturText("ZW:", 0), "ZW: ");
    struct Fall {
        double anpfiff;
        const char* text;
    };
    const Fall faelle[] = {
        {datumWert(2021, 3, 6, 15, 30), "Sa 15:30"},
        {datumWert(2021, 3, 7, 18, 0), "So 18:00"},
        {0, "Sa 00:00"}, // day 0 of the date count, not left empty
        {std::nan(""), ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(abbildAnstoss(f.anpfiff), f.text) << f.text;
}
