#include "model/TErg.h"
#include "model/Tippreihe.h"
#include "model/Zeichen.h"
#include "model/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

using namespace ombrelo;

TEST(Zeichen, TablesAgreeForEveryGameAndSign) {
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j) {
            const int c = tr13_102[g][j];
            EXPECT_EQ(Tr39s[c], zeichenChar(j));
            EXPECT_EQ(Tr39b[c], g);
            EXPECT_EQ(ResultTrans[Tr39z[c]], j);
            EXPECT_EQ(tr39_123[g][ResultTrans2[j]], c);
        }
    EXPECT_EQ(tr13_102[1][0], 2);
    EXPECT_EQ(tr13_102[1][1], 1);
    EXPECT_EQ(tr13_102[1][2], 3);
    EXPECT_EQ(tr39_123[13][3], 39);
}

TEST(Zeichen, ErgMengenHoldThePositionsCells) {
    EXPECT_EQ(ErgMengen[1].anzahl(), 13);
    EXPECT_TRUE(ErgMengen[1].enthaelt(1) && ErgMengen[1].enthaelt(37));
    EXPECT_TRUE(ErgMengen[2].enthaelt(2) && ErgMengen[3].enthaelt(39));
    EXPECT_TRUE((ErgMengen[1] & ErgMengen[2]).leer());
}

TEST(Zeichen, CountMenge) {
    EXPECT_EQ(CountMenge(TErg{}), 0);
    EXPECT_EQ(CountMenge(m102), 3);
    const Tippreihe r = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
    EXPECT_EQ(CountMenge(reiheZuErg(r)), 13);
    EXPECT_EQ(CountMenge(TErg::ausBits(~std::uint64_t{0})), 64);
}

TEST(Zeichen, RowFormsRoundTrip) {
    const Tippreihe r = {1, 0, 2, 2, 2, 1, 0, 0, 1, 2, 0, 1, 1};
    EXPECT_EQ(reihenText(r), "1022210012011");
    EXPECT_EQ(reiheAusText("1022210012011"), r);
    EXPECT_EQ(ergZuReihe(reiheZuErg(r)), r);
    EXPECT_EQ(reiheAusCode(reihenCode(r)), r);
    EXPECT_FALSE(reiheAusText("102221001201"));
    EXPECT_FALSE(reiheAusText("102221001201X"));
    // two signs for game 1 is no row
    TErg e = reiheZuErg(r);
    e.hinzu(2);
    EXPECT_FALSE(ergZuReihe(e));
}

TEST(Zeichen, CodeOrderIsTextOrder) {
    const Tippreihe a = *reiheAusText("0222222222222");
    const Tippreihe b = *reiheAusText("1000000000000");
    EXPECT_LT(reihenCode(a), reihenCode(b));
    EXPECT_EQ(reihenCode(*reiheAusText("2222222222222")), ReihenCodes - 1);
}

TEST(Zufall, PermutesAndSingleElementStays) {
    Zufall z(7);
    std::vector<int> eins = {42};
    aZufMix(eins, z);
    EXPECT_EQ(eins, std::vector<int>{42});
    std::vector<int> a(50);
    std::iota(a.begin(), a.end(), 0);
    auto b = a;
    aZufMix(b, z);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), b.begin()));
    EXPECT_NE(a, b);
}

TEST(Zufall, FixedSeedRepeatsClockSeedDiffers) {
    auto mische = [](Zufall& z) {
        std::vector<int> a(20);
        std::iota(a.begin(), a.end(), 0);
        aZufMix(a, z);
        return a;
    };
    Zufall f1(5), f2(5);
    EXPECT_EQ(mische(f1), mische(f2));
    Zufall c;
    EXPECT_NE(mische(c), mische(c)); // reseeded before each shuffle
}

TEST(Zufall, EveryPermutationOfThreeIsEquallyLikely) {
    Zufall z(11);
    std::map<std::vector<int>, int> haeufigkeit;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        std::vector<int> a = {0, 1, 2};
        aZufMix(a, z);
        ++haeufigkeit[a];
    }
    ASSERT_EQ(haeufigkeit.size(), 6u);
    for (const auto& [perm, k] : haeufigkeit)
        EXPECT_NEAR(k, n / 6, 500);
}
