#include "display/SpieltagAnzeige.h"
#include "evaluate/Tendenz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

using namespace ombrelo;

TEST(TendenzWandeln, PercentagesAndSliderValues) {
    struct Fall {
        double t1, t0, t2; // tendencies of "1", "0", "2"
        int p1, p0, p2;    // percentage texts
        int q0, q1, q2;    // slider values by sign index
    };
    const Fall faelle[] = {
        // 46/28/26 by halves to even; sliders 16, 10, 9 lack 1, given to the outsider "2"
        {45.5, 28.5, 26.0, 46, 28, 26, 10, 16, 10},
        // 34 + 34 + 33: no strict favourite, the draw gives the 1 back
        {33.5, 33.5, 33.0, 34, 33, 33, 12, 12, 12},
        // thirds: the missing percent goes to the draw
        {100.0 / 3, 100.0 / 3, 100.0 / 3, 33, 34, 33, 12, 12, 12},
        {60, 25, 15, 60, 25, 15, 9, 22, 5},
        // 4.5 -> 4 and 13.5 -> 14 (halves to even)
        {12.5, 37.5, 50, 12, 38, 50, 14, 4, 18},
        // strict favourite "2" takes the missing percent
        {20.4, 30.4, 49.2, 20, 30, 50, 11, 7, 18},
        // sliders 3, 16, 16: the strict outsider "1" takes the missing value
        {9.6, 45.2, 45.2, 10, 45, 45, 16, 4, 16},
        // sliders 7, 23, 7 are one too many; no strict outsider, the draw gives it back
        {18.4, 63.2, 18.4, 18, 64, 18, 22, 7, 7},
    };
    for (const Fall& f : faelle) {
        const TendenzWandlung w = TendenzWandeln({0, f.t1, f.t0, f.t2});
        EXPECT_EQ(w.prozent[1], f.p1) << f.t1;
        EXPECT_EQ(w.prozent[2], f.p0) << f.t1;
        EXPECT_EQ(w.prozent[3], f.p2) << f.t1;
        EXPECT_EQ(w.texte[1], std::to_string(f.p1));
        EXPECT_EQ(w.texte[3], std::to_string(f.p2));
        EXPECT_EQ(w.QSlide[0], f.q0) << f.t1;
        EXPECT_EQ(w.QSlide[1], f.q1) << f.t1;
        EXPECT_EQ(w.QSlide[2], f.q2) << f.t1;
        EXPECT_EQ(w.prozent[1] + w.prozent[2] + w.prozent[3], 100);
        EXPECT_EQ(w.QSlide[0] + w.QSlide[1] + w.QSlide[2], 36);
    }
}

TEST(TendenzWandeln, GarbageTendenciesDoNotBreakIt) {
    const TendenzWandlung w = TendenzWandeln({0, std::nan(""), 1e308, -5});
    EXPECT_EQ(w.prozent[1] + w.prozent[2] + w.prozent[3], 100);
    TSpieltag s;
    s.tendenz[1] = {0, INFINITY, -1e300, 0};
    const TSlider q = QSlide(s);
    for (int j = 0; j < 3; ++j) {
        EXPECT_GE(q.v[1][j], 0);
        EXPECT_LE(q.v[1][j], 36);
    }
}

namespace {

TSpieltag fixture(const char* datei) {
    std::ifstream f(std::string(OMBRELO_TESTDATA) + "/" + datei, std::ios::binary);
    const std::vector<std::uint8_t> d{std::istreambuf_iterator<char>(f),
                                      std::istreambuf_iterator<char>()};
    auto r = spieltagAusBytes(d, datei);
    EXPECT_TRUE(r) << r.fehler;
    return r.spieltag.value_or(TSpieltag{});
}

} // namespace

TEST(SpieltagAnzeige, FinishedGamesAndKickOffs) {
    const SpieltagAnzeige a = spieltagAnzeige(fixture("beendet.sptag"));
    EXPECT_EQ(a.LTag, "06.03.2021");
    const SpielAnzeige& s1 = a.spiele[1];
    EXPECT_EQ(s1.paarung, "FC Nordheide - SV Blauwasser 07");
    EXPECT_EQ(s1.zeit.text, "2 : 1");
    EXPECT_EQ(s1.zeit.stil, ToreStil);
    EXPECT_EQ(s1.ergebnis.text, "1");
    EXPECT_TRUE(s1.ergebnis.beendet);
    EXPECT_EQ(s1.tendenz[1].text, "46");
    EXPECT_EQ(s1.tendenz[1].hintergrund, defABCCol[1]);
    EXPECT_EQ(s1.tendenz[1].schrift, Weiss);
    EXPECT_EQ(s1.tendenz[3].hintergrund, defABCCol[3]);
    EXPECT_EQ(a.spiele[2].paarung, "TuS Eichenkamp - VfR Mühlbach");
    EXPECT_EQ(a.spiele[4].ergebnis.text, "2");
    EXPECT_EQ(a.spiele[9].zeit.text, "Sa 18:30");
    EXPECT_EQ(a.spiele[9].ergebnis.text, "");
    EXPECT_FALSE(a.spiele[9].ergebnis.beendet);
    EXPECT_EQ(a.spiele[13].zeit.text, "So 15:30");
    EXPECT_EQ(a.spiele[13].zeit.stil, AnpfiffStil);
}

TEST(SpieltagAnzeige, DrawnByLot) {
    const SpieltagAnzeige a = spieltagAnzeige(fixture("gelost.sptag"));
    EXPECT_EQ(a.spiele[4].zeit.text, "gelost");
    EXPECT_EQ(a.spiele[4].zeit.stil, GelostStil);
    EXPECT_EQ(a.spiele[4].ergebnis.hintergrund, LosFarbe);
    EXPECT_EQ(a.spiele[11].zeit.text, "0 : 0");
    EXPECT_EQ(a.spiele[11].ergebnis.text, "1");
    EXPECT_EQ(a.spiele[11].ergebnis.hintergrund, LosFarbe);
    EXPECT_EQ(a.spiele[12].zeit.text, "");
    EXPECT_FALSE(a.spiele[12].zeit.stil);
    EXPECT_FALSE(a.spiele[12].ergebnis.hintergrund);
}

TEST(SpieltagAnzeige, ThirdsAndFavourites) {
    const SpieltagAnzeige d = spieltagAnzeige(fixture("drittel.sptag"));
    const SpieltagAnzeige f = spieltagAnzeige(fixture("favoriten.sptag"));
    for (int i = 1; i <= Spiele; ++i) {
        EXPECT_EQ(d.spiele[i].tendenz[1].text, "33");
        EXPECT_EQ(d.spiele[i].tendenz[2].text, "34");
        EXPECT_EQ(d.spiele[i].tendenz[3].text, "33");
        EXPECT_EQ(d.QSlide.v[i], (std::array<std::int32_t, 3>{12, 12, 12}));
        EXPECT_EQ(f.spiele[i].tendenz[1].text, "60");
        EXPECT_EQ(f.spiele[i].tendenz[2].hintergrund, defABCCol[2]);
        EXPECT_EQ(f.spiele[i].tendenz[3].hintergrund, defABCCol[3]);
        EXPECT_EQ(f.QSlide.v[i], (std::array<std::int32_t, 3>{9, 22, 5}));
    }
    EXPECT_EQ(f.TendM[1], ErgMengen[1]);
    EXPECT_EQ(f.TendM[3], ErgMengen[3]);
}

TEST(SpieltagAnzeige, ResultBoxesAfterLoad) {
    // finished games carry their sign, the others none even where the record
    // holds one (toto of an unfinished game is not shown)
    TSpieltag s = fixture("beendet.sptag");
    s.toto[9] = 2;
    const Ergebnisse erg = ergebnisseNachLaden(s);
    const int zeichen[] = {0, 1, 0, 1, 2, 0, 1, 2, 0};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(erg[i].zeichen, zeichen[i]) << i;
        EXPECT_TRUE(istBeendet(erg[i])) << i;
    }
    for (int i = 9; i <= Spiele; ++i) {
        EXPECT_FALSE(hatZeichen(erg[i])) << i;
        EXPECT_FALSE(erg[i].beendet) << i;
    }

    // a game decided by lot counts with the sign the lot gave it
    const Ergebnisse gelost = ergebnisseNachLaden(fixture("gelost.sptag"));
    EXPECT_EQ(gelost[11].zeichen, 1);
    EXPECT_TRUE(istBeendet(gelost[11]));
    EXPECT_FALSE(hatZeichen(gelost[4]));
}
