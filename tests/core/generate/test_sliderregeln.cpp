#include "generate/SliderRegeln.h"
#include "rows/ReihenTabelle.h"

#include <gtest/gtest.h>

using namespace ombrelo;

namespace {

struct Spiel {
    int j0, j1, j2;
    friend bool operator==(const Spiel&, const Spiel&) = default;
    friend std::ostream& operator<<(std::ostream& o, const Spiel& s) {
        return o << "(" << s.j0 << ", " << s.j1 << ", " << s.j2 << ")";
    }
};

class SliderRegelnTest : public ::testing::Test {
protected:
    StrukturLagen lagen;
    SliderModell m{lagen};

    Spiel spiel(int g) const { return {m.wert(g, 0), m.wert(g, 1), m.wert(g, 2)}; }
    void stelle(int g, Spiel s) {
        m.setze(g, 0, s.j0);
        m.setze(g, 1, s.j1);
        m.setze(g, 2, s.j2);
    }
};

} // namespace

TEST_F(SliderRegelnTest, StartState) {
    for (int g = 1; g <= Spiele; ++g) {
        EXPECT_EQ(spiel(g), (Spiel{12, 12, 12}));
        EXPECT_EQ(m.labelFarbe(g, 0), 0xFFAA00u);
        EXPECT_EQ(m.paarungFarbe(g), Weiss);
    }
    EXPECT_EQ(m.struktur().N, 1594323u);
    EXPECT_EQ(m.struktur().VEWindex, 0);
}

// One user move on a game in a given state, and where the nested rules end.
struct Zug {
    Spiel vorher;
    int j, wert;
    Spiel nachher;
    Farbe paarung;
};

class SliderZug : public SliderRegelnTest, public ::testing::WithParamInterface<Zug> {};

TEST_P(SliderZug, NestedRulesEndInTheirFinalValues) {
    const Zug z = GetParam();
    stelle(4, z.vorher);
    ASSERT_EQ(spiel(4), z.vorher);
    m.setze(4, z.j, z.wert);
    EXPECT_EQ(spiel(4), z.nachher);
    EXPECT_EQ(m.paarungFarbe(4), z.paarung);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SliderZug,
                         ::testing::Values(
                             // 36 makes a banker and zeroes the others
                             Zug{{12, 12, 12}, 1, 36, {0, 36, 0}, BankFarbe},
                             // two zeros turn the third into a banker
                             Zug{{12, 12, 0}, 1, 0, {36, 0, 0}, BankFarbe},
                             // a zero slider of a banker moved up turns the 36 into 28
                             Zug{{36, 0, 0}, 1, 5, {28, 5, 0}, ZWFarbe},
                             // the banker slider moved straight to 0 leaves all three at 0
                             Zug{{36, 0, 0}, 0, 0, {0, 0, 0}, Weiss},
                             // two sliders in 1..35 make a two-way
                             Zug{{12, 12, 12}, 2, 0, {12, 12, 0}, ZWFarbe},
                             // values outside the range are clamped
                             Zug{{12, 12, 12}, 0, 99, {36, 0, 0}, BankFarbe},
                             Zug{{12, 12, 12}, 0, -4, {0, 12, 12}, ZWFarbe}));

TEST_F(SliderRegelnTest, LabelColoursAreThoseOfTheLastPaint) {
    m.setze(2, 0, 36);
    EXPECT_EQ(m.labelFarbe(2, 0), Farben[36]);
    EXPECT_TRUE(m.labelTextWeiss(2, 0));
    EXPECT_EQ(m.labelFarbe(2, 1), Farben[0]);
    m.setze(2, 1, 20);
    EXPECT_EQ(m.labelFarbe(2, 0), Farben[28]);
    EXPECT_FALSE(m.labelTextWeiss(2, 1));
}

TEST_F(SliderRegelnTest, OneThirdOverABanker) {
    struct Fall {
        int bankAuf;
        Spiel nachDrittel, nachBDW;
    };
    for (const Fall f : {Fall{0, {28, 12, 12}, {12, 12, 12}}, Fall{1, {12, 12, 12}, {12, 28, 12}},
                         Fall{2, {12, 12, 12}, {12, 12, 12}}}) {
        m.setze(3, f.bankAuf, 36);
        m.einDrittel();
        EXPECT_EQ(spiel(3), f.nachDrittel) << "banker on " << f.bankAuf;
        m.einDrittel();
        m.setze(3, f.bankAuf, 36);
        m.einDrittelSpiel(3);
        EXPECT_EQ(spiel(3), f.nachBDW) << "BDW, banker on " << f.bankAuf;
        m.setze(3, 0, 12), m.setze(3, 1, 12), m.setze(3, 2, 12);
        m.einDrittel();
    }
}

TEST_F(SliderRegelnTest, ApplyingARecordRunsTheRulesInOrder) {
    TSlider s = m.werte();
    s.v[5] = {20, 10, 0};
    s.v[6] = {20, 10, 0};
    m.setze(5, 0, 36);
    int strukturen = 0;
    m.beiStruktur = [&](const SliderStruktur&) { ++strukturen; };
    m.uebernehmen(s);
    EXPECT_EQ(spiel(5), (Spiel{28, 10, 0}));
    EXPECT_EQ(spiel(6), (Spiel{20, 10, 0}));
    EXPECT_EQ(strukturen, 1);
}

TEST_F(SliderRegelnTest, StructureCaptionsAndVewMatch) {
    for (int g = 1; g <= 8; ++g)
        m.setze(g, 1, 36);
    for (int g = 9; g <= 13; ++g)
        m.setze(g, 2, 0);
    const SliderStruktur& s = m.struktur();
    EXPECT_EQ(s.B, 8);
    EXPECT_EQ(s.Z, 5);
    EXPECT_EQ(s.D, 0);
    EXPECT_EQ(s.N, 32u);
    EXPECT_EQ(s.VEWindex, 1);
    EXPECT_EQ(vewCaption(s.VEWindex), "8 Tippreihen aus VEW-System generieren");
    EXPECT_EQ(vollCaption(s.N), "32 Tippreihen als Voll-System generieren");
    EXPECT_TRUE(lagen[LageSlider].Bank[1]);
    EXPECT_TRUE(lagen[LageSlider].ZW[9]);

    m.einDrittel();
    EXPECT_EQ(vewCaption(m.struktur().VEWindex), "x Tippreihen aus VEW-System generieren");
    EXPECT_EQ(vollCaption(m.struktur().N), "1.594.323 Tippreihen als Voll-System generieren");
    for (int g = 1; g <= 13; ++g)
        m.setze(g, 0, 36);
    EXPECT_EQ(m.struktur().N, 1u);
}

TEST_F(SliderRegelnTest, VewMatchesOfTheStructures) {
    struct Fall {
        int baenke, zw, dw, vew;
    };
    for (const Fall f :
         {Fall{7, 3, 3, 4}, {7, 0, 6, 11}, {6, 1, 6, 0}, {8, 5, 0, 1}, {0, 0, 13, 0}}) {
        TSlider s = sliderAlle(12);
        int g = 1;
        for (int i = 0; i < f.baenke; ++i, ++g)
            s.v[g] = {0, 36, 0};
        for (int i = 0; i < f.zw; ++i, ++g)
            s.v[g] = {12, 12, 0};
        EXPECT_EQ(MehrwegeSlider(s).VEWindex, f.vew) << f.baenke << "/" << f.zw << "/" << f.dw;
    }
}

TEST(Mehrwege, TableStructure) {
    Struktur lage;
    lage.Bank[3] = true;
    ReihenTabelle leer;
    EXPECT_FALSE(Mehrwege(leer, lage));
    EXPECT_TRUE(lage.Bank[3]); // nothing changed

    ReihenTabelle eine;
    eine.setzeReihen({*reiheAusText("1021021021021")});
    ASSERT_TRUE(Mehrwege(eine, lage));
    EXPECT_EQ(lage.baenke(), 13);

    ReihenTabelle drei;
    drei.setzeReihen({*reiheAusText("1111111111111"), *reiheAusText("0111111111111"),
                      *reiheAusText("2011111111111")});
    ASSERT_TRUE(Mehrwege(drei, lage));
    EXPECT_FALSE(lage.Bank[1] || lage.ZW[1]);
    EXPECT_TRUE(lage.ZW[2]);
    EXPECT_TRUE(lage.Bank[3]);
}
