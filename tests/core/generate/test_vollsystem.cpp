#include "generate/Vollsystem.h"

#include "slider_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ombrelo;

TEST(Vollsystem, ThreeWayOrderGame13Fastest) {
    Zufall z(1);
    const SystemStruktur s = StrukturAufnehmen(sliderAlle(12), true, z);
    EXPECT_EQ(s.N, 1594323u);
    std::vector<TErg> alle;
    VollsystemMengen(s, alle);
    ASSERT_EQ(alle.size(), 1594323u);
    const char* erste[] = {"1111111111111", "1111111111110", "1111111111112", "1111111111101"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reihenText(*ergZuReihe(alle[i])), erste[i]);
    EXPECT_EQ(reihenText(*ergZuReihe(alle.back())), "2222222222222");
}

TEST(Vollsystem, BankersAndTwoWays) {
    Zufall z(1);
    const auto eine =
        VollsystemReihen(StrukturAufnehmen(sliderMitStruktur(13, 0, {18, 0, 18}), true, z));
    ASSERT_EQ(eine.size(), 1u);
    EXPECT_EQ(reihenText(eine[0]), "1111111111111");

    const auto rs =
        VollsystemReihen(StrukturAufnehmen(sliderMitStruktur(8, 5, {18, 0, 18}), true, z));
    ASSERT_EQ(rs.size(), 32u);
    for (std::size_t i = 0; i < rs.size(); ++i)
        EXPECT_EQ(rs[i][12], i % 2 ? 2 : 0) << i; // "0", then "2"
    EXPECT_EQ(reihenText(rs[0]), "1111111100000");
    EXPECT_EQ(reihenText(rs[31]), "1111111122222");
}

TEST(Vollsystem, TableBelowTheLimitMemoryFromItOn) {
    struct Fall {
        int baenke, zweiwege;
        std::uint32_t N;
        bool inTabelle;
    };
    for (const Fall f :
         {Fall{13, 0, 1, true}, Fall{3, 0, 59049, true}, Fall{2, 1, 118098, false}}) {
        SCOPED_TRACE(f.N);
        Zufall z(1);
        const SystemStruktur s =
            StrukturAufnehmen(sliderMitStruktur(f.baenke, f.zweiwege), true, z);
        ASSERT_EQ(s.N, f.N);
        // the last large system, which a small one must leave alone
        const std::vector<TErg> vorher{TErg::ausBits(0b1010)};
        std::vector<TErg> alle = vorher;
        const std::vector<Tippreihe> rs = VollsystemEntwickeln(s, alle);
        EXPECT_EQ(rs.size(), f.inTabelle ? f.N : 0u);
        if (f.inTabelle)
            EXPECT_EQ(alle, vorher);
        else
            EXPECT_EQ(alle.size(), f.N);
    }
}

TEST(Vollsystem, SignListsForTheSystemTables) {
    TSlider w = sliderMitStruktur(1, 1, {18, 0, 18});
    w.v[1] = {0, 0, 36};
    w.v[2] = {20, 0, 10};
    Zufall z(1);
    const SystemStruktur s = StrukturAufnehmen(w, true, z);
    EXPECT_EQ(s.VollBZDArray[1].bis, 1);
    EXPECT_EQ(s.BZDArray[1].p[0], 3);
    EXPECT_EQ(s.VollBZDArray[2].bis, 2);
    EXPECT_EQ(s.BZDArray[2].p[4], 2);
    EXPECT_EQ(s.BZDArray[2].p[5], 3);
    EXPECT_EQ(s.BZDArray[3].p[1] * 100 + s.BZDArray[3].p[2] * 10 + s.BZDArray[3].p[3], 123);
    EXPECT_EQ(s.Z, 1);
    EXPECT_EQ(s.D, 11);
    EXPECT_EQ(s.verteil2[2], 1);
    EXPECT_EQ(s.verteil3[3], 2);
    EXPECT_EQ(s.verteil3[13], 12);
}

TEST(Vollsystem, ColumnAssignmentInGameOrderOnlyWhenOriginal) {
    const TSlider w = sliderMitStruktur(4, 9, {18, 0, 18});
    Zufall z(9);
    const SystemStruktur orig = StrukturAufnehmen(w, true, z);
    for (int g = 5; g <= 13; ++g)
        EXPECT_EQ(orig.verteil2[g], g - 4);
    bool andereReihenfolge = false;
    for (int versuch = 0; versuch < 5 && !andereReihenfolge; ++versuch) {
        const SystemStruktur zuf = StrukturAufnehmen(w, false, z);
        EXPECT_TRUE(std::is_permutation(zuf.azuf2.begin(), zuf.azuf2.end(), orig.azuf2.begin()));
        andereReihenfolge = zuf.azuf2 != orig.azuf2;
    }
    EXPECT_TRUE(andereReihenfolge);
}
