#include "rows/ReihenTabelle.h"

#include <gtest/gtest.h>

using namespace ombrelo;

TEST(ReihenTabelle, StartsWith24EmptyRows) {
    ReihenTabelle t;
    EXPECT_EQ(t.zeilen(), 24);
    for (int c = 0; c < ReihenTabelle::Spalten; ++c)
        EXPECT_TRUE(t.leer(1, c));
}

TEST(ReihenTabelle, CellsReadBackAsWritten) {
    ReihenTabelle t(3);
    struct Fall {
        int c;
        const char* text;
    };
    for (const Fall f : {Fall{0, "7"},
                         {1, "1"},
                         {2, "X"},
                         {3, ""},
                         {13, "2"},
                         {14, "12"},
                         {15, "---"},
                         {16, "2.082,3"},
                         {0, " 3"}}) {
        t.setzeZelle(2, f.c, f.text);
        EXPECT_EQ(t.zelle(2, f.c), f.text) << f.c;
    }
    EXPECT_EQ(t.zeichen(2, 2), -1);
    EXPECT_EQ(t.zeichen(2, 13), 2);
    EXPECT_EQ(t.zahl(2, 14), 12);
    EXPECT_EQ(t.zahl(2, 15), -1);
    Tippreihe r;
    EXPECT_FALSE(t.reihe(2, r));
}

TEST(ReihenTabelle, OrdnenMovesWholeRowsWithOddText) {
    ReihenTabelle t;
    t.setzeReihen({*reiheAusText("1111111111111"), *reiheAusText("0000000000000"),
                   *reiheAusText("2222222222222")});
    t.setzeZelle(1, 14, "abc");
    t.setzeZelle(3, 16, "1,5");
    t.ordnen({3, 1, 2});
    EXPECT_EQ(t.zelle(1, 1), "2");
    EXPECT_EQ(t.zelle(1, 0), "3");
    EXPECT_EQ(t.zelle(1, 16), "1,5");
    EXPECT_EQ(t.zelle(2, 14), "abc");
    EXPECT_EQ(t.zelle(3, 0), "2");
}
