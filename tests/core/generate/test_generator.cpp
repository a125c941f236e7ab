#include "generate/Generator.h"

#include "slider_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace ombrelo;

namespace {

ZeichenAnzahl zaehlen(const std::vector<Tippreihe>& rs) {
    ZeichenAnzahl n{};
    for (const auto& r : rs)
        for (int g = 1; g <= Spiele; ++g)
            ++n[g][r[g - 1]];
    return n;
}

bool verschieden(const std::vector<Tippreihe>& rs) {
    std::set<std::uint32_t> codes;
    for (const auto& r : rs)
        codes.insert(reihenCode(r));
    return codes.size() == rs.size();
}

} // namespace

TEST(Generator, SeventyTwoRowsAtOneThird) {
    Zufall z(1);
    const TSlider s = sliderAlle(12);
    ASSERT_EQ(generatorFehler(s, 72), "");
    const GeneratorPlan p = generatorPlanen(s, 72);
    EXPECT_EQ(p.uebergabe, Uebergabe::Keine);
    EXPECT_EQ(p.warnung, "");
    const GeneratorLauf l = generatorAusfuehren(p, z);
    ASSERT_EQ(l.reihen.size(), 72u);
    EXPECT_TRUE(verschieden(l.reihen));
    EXPECT_EQ(l.doppanz, 0);
    const ZeichenAnzahl n = zaehlen(l.reihen);
    for (int g = 1; g <= Spiele; ++g)
        EXPECT_EQ(n[g], (std::array<int, 3>{24, 24, 24}));
}

TEST(Generator, ProportionsAndCountCorrection) {
    TSlider s = sliderAlle(12);
    s.v[2] = {20, 10, 0};
    s.v[3] = {36, 0, 0};
    Zufall z(2);
    const GeneratorPlan p10 = generatorPlanen(s, 10);
    EXPECT_EQ(p10.anz102[1], (std::array<int, 3>{3, 3, 3}));
    const GeneratorLauf l10 = generatorAusfuehren(p10, z);
    EXPECT_EQ(l10.anz102[1], (std::array<int, 3>{3, 4, 3})); // the missing row goes to "1"
    EXPECT_EQ(zaehlen(l10.reihen)[1], (std::array<int, 3>{3, 4, 3}));

    const GeneratorPlan p72 = generatorPlanen(s, 72);
    EXPECT_EQ(p72.anz102[2], (std::array<int, 3>{48, 24, 0}));
    EXPECT_TRUE(p72.lage.ZW[2]);
    EXPECT_TRUE(p72.lage.Bank[3]);
    const GeneratorLauf l72 = generatorAusfuehren(p72, z);
    const ZeichenAnzahl n = zaehlen(l72.reihen);
    EXPECT_EQ(n[2], (std::array<int, 3>{48, 24, 0}));
    EXPECT_EQ(n[3], (std::array<int, 3>{72, 0, 0}));
    EXPECT_TRUE(verschieden(l72.reihen));
}

TEST(Generator, AnzahlPruefenTies) {
    struct Fall {
        std::array<int, 3> vorher, nachher;
    };
    Struktur lage;
    for (const Fall f : {Fall{{3, 3, 3}, {3, 4, 3}},    // tie of all: "1"
                         Fall{{4, 1, 4}, {4, 1, 5}},    // "1" smaller: "2"
                         Fall{{5, 2, 2}, {6, 2, 2}},    // only "0" largest
                         Fall{{4, 4, 4}, {4, 2, 4}}}) { // too many come off "1"
        ZeichenAnzahl n{};
        n[1] = f.vorher;
        AnzahlPruefen(n, lage, 10);
        EXPECT_EQ(n[1], f.nachher);
    }
}

TEST(Generator, ComparisonOfCombinationsWithWantedRows) {
    struct Fall {
        int baenke, zweiwege, a;
        Uebergabe uebergabe;
        const char* warnungEnthaelt;
    };
    for (const Fall f : {Fall{8, 5, 13, Uebergabe::Keine, "extrem ungünstigen"},
                         Fall{8, 5, 7, Uebergabe::Keine, "sehr ungünstigen"},
                         Fall{8, 5, 4, Uebergabe::Keine, "in einem ungünstigen"},
                         Fall{8, 5, 3, Uebergabe::Keine, ""}, Fall{8, 5, 32, Uebergabe::Exakt, ""},
                         Fall{13, 0, 100, Uebergabe::Kleiner, ""},
                         // far more than the 1.594.323 combinations: planned
                         // without building rows, so it hands over at once
                         Fall{0, 0, 2000000000, Uebergabe::Kleiner, ""}}) {
        const GeneratorPlan p = generatorPlanen(sliderMitStruktur(f.baenke, f.zweiwege), f.a);
        EXPECT_EQ(p.uebergabe, f.uebergabe) << f.a;
        if (*f.warnungEnthaelt)
            EXPECT_NE(p.warnung.find(f.warnungEnthaelt), std::string::npos) << p.warnung;
        else
            EXPECT_EQ(p.warnung, "");
    }
    EXPECT_NE(uebergabeMeldung(Uebergabe::Exakt).find("entspricht exakt"), std::string::npos);
    EXPECT_NE(uebergabeMeldung(Uebergabe::Kleiner).find("ist kleiner als"), std::string::npos);
}

TEST(Generator, Refusals) {
    TSlider s = sliderAlle(12);
    EXPECT_EQ(generatorFehler(s, 0),
              "Bitte geben Sie mindestens eine Tippreihe an.\n\nIch breche erst einmal ab.");
    s.v[5] = {0, 0, 0};
    EXPECT_EQ(generatorFehler(s, 72),
              "Für Spiel 5 ist kein Tippzeichen zugelassen.\n\nIch breche erst einmal ab.");
    s.v[7] = {0, 0, 0};
    EXPECT_EQ(generatorFehler(s, 72).find("Für die Spiele 5, 7 sind keine Tippzeichen zugelassen."),
              0u);
}

TEST(Generator, FillStepGivesDistinctRowsInTextOrder) {
    // 31 of 32 combinations with exact proportions: the reshuffles almost
    // never find them, so the fill step has to trick.
    Zufall z(3);
    const GeneratorPlan p = generatorPlanen(sliderMitStruktur(8, 5), 31);
    const GeneratorLauf l = generatorAusfuehren(p, z);
    EXPECT_EQ(l.tryAnz, MaxTry + 1);
    EXPECT_GT(l.doppanz, 1);
    EXPECT_EQ(l.reihen.size(), 31u);
    EXPECT_TRUE(verschieden(l.reihen));
    EXPECT_TRUE(std::is_sorted(l.reihen.begin(), l.reihen.end()));
    EXPECT_EQ(trickserMeldung(l.doppanz),
              "Ich habe bei " + std::to_string(l.doppanz) + " Tippreihen tricksen müssen.");
    EXPECT_EQ(trickserMeldung(1), "");
}

TEST(Generator, DoppelteLoeschenKeepsTheDistinctRowsAndFillsWithAllowedSigns) {
    const std::string eins(13, '1'), null(13, '0'), zwei(13, '2');
    struct Fall {
        const char* name;
        std::vector<std::string> reihen;
        std::array<int, 3> anz, anz13; // counts of games 1..12 and of game 13
        int doppanz;
        std::vector<std::string> ergebnis; // when the draws cannot vary it
    };
    for (const Fall& f : {
             Fall{"no repeats, text order",
                  {zwei, eins, null},
                  {1, 1, 1},
                  {1, 1, 1},
                  0,
                  {null, eins, zwei}},
             Fall{"three lost, only 0 and 1 to draw",
                  {eins, eins, null, zwei, zwei, zwei},
                  {3, 3, 0},
                  {3, 3, 0},
                  3,
                  {}},
             Fall{"too few combinations: the draws run out",
                  {eins, eins, null, zwei, zwei, zwei},
                  {6, 0, 0},
                  {3, 3, 0},
                  3,
                  {null, "0000000000001", eins, zwei}},
         }) {
        SCOPED_TRACE(f.name);
        std::vector<Tippreihe> rs;
        for (const auto& t : f.reihen)
            rs.push_back(*reiheAusText(t));
        ZeichenAnzahl anz{};
        for (int g = 1; g <= Spiele; ++g)
            anz[g] = g < Spiele ? f.anz : f.anz13;
        Zufall z(5);
        Arbeitsreihen Tr(rs, z);
        const Auffuellung a = DoppelteLoeschen(Tr, anz, z);

        EXPECT_EQ(a.doppanz, f.doppanz);
        EXPECT_TRUE(verschieden(a.reihen));
        EXPECT_TRUE(std::is_sorted(a.reihen.begin(), a.reihen.end()));
        const std::set<Tippreihe> vorher(rs.begin(), rs.end());
        for (const Tippreihe& r : vorher)
            EXPECT_TRUE(std::binary_search(a.reihen.begin(), a.reihen.end(), r)) << reihenText(r);
        for (const Tippreihe& r : a.reihen) {
            if (vorher.count(r)) continue;
            for (int g = 1; g <= Spiele; ++g)
                EXPECT_GT(anz[g][r[g - 1]], 0) << reihenText(r) << " game " << g;
        }
        if (f.ergebnis.empty()) {
            EXPECT_EQ(a.reihen.size(), rs.size());
        } else {
            std::vector<std::string> texte;
            for (const Tippreihe& r : a.reihen)
                texte.push_back(reihenText(r));
            EXPECT_EQ(texte, f.ergebnis);
        }
    }
}

TEST(Generator, TooManyRowsEndWithFewerDistinctOnes) {
    Zufall z(4);
    const GeneratorPlan p = generatorPlanen(sliderAlle(12), 99999);
    const GeneratorLauf l = generatorAusfuehren(p, z);
    EXPECT_TRUE(l.aussichtslos); // no reshuffle could pass: straight to the fill step
    EXPECT_EQ(l.tryAnz, 0);
    EXPECT_GT(l.doppanz, MaxTry2 + 1); // more rows lost than the fill step can draw
    EXPECT_LT(l.reihen.size(), 99999u);
    EXPECT_GE(l.reihen.size(), 99999u - static_cast<unsigned>(l.doppanz));
    EXPECT_TRUE(verschieden(l.reihen));
    EXPECT_TRUE(std::is_sorted(l.reihen.begin(), l.reihen.end()));
}

TEST(Generator, TwoRunsDiffer) {
    Zufall z;
    const GeneratorPlan p = generatorPlanen(sliderAlle(12), 72);
    EXPECT_NE(generatorAusfuehren(p, z).reihen, generatorAusfuehren(p, z).reihen);
}

namespace {

// The exact chance that one uniform shuffle of the columns gives distinct
// rows, by going through every arrangement of every column.
double exakteChance(const ZeichenAnzahl& anz, const Struktur& lage, int a) {
    std::vector<std::vector<std::vector<std::uint8_t>>> spalten;
    for (int g = 1; g <= Spiele; ++g) {
        if (lage.Bank[g]) continue;
        std::vector<std::uint8_t> v;
        for (int j = 0; j < 3; ++j)
            v.insert(v.end(), static_cast<std::size_t>(anz[g][j]), static_cast<std::uint8_t>(j));
        std::vector<std::vector<std::uint8_t>> alle;
        do
            alle.push_back(v);
        while (std::next_permutation(v.begin(), v.end()));
        spalten.push_back(alle);
    }
    std::size_t gut = 0, alle = 0;
    std::vector<std::size_t> wahl(spalten.size(), 0);
    for (;;) {
        std::set<std::uint32_t> reihen;
        for (int r = 0; r < a; ++r) {
            std::uint32_t code = 0;
            for (std::size_t s = 0; s < spalten.size(); ++s)
                code = code * 3 + spalten[s][wahl[s]][static_cast<std::size_t>(r)];
            reihen.insert(code);
        }
        ++alle;
        gut += reihen.size() == static_cast<std::size_t>(a);
        std::size_t s = 0;
        while (s < wahl.size() && ++wahl[s] == spalten[s].size())
            wahl[s++] = 0;
        if (s == wahl.size()) break;
    }
    return static_cast<double>(gut) / static_cast<double>(alle);
}

GeneratorPlan korrigiert(const TSlider& s, int a) {
    GeneratorPlan p = generatorPlanen(s, a);
    AnzahlPruefen(p.anz102, p.lage, a);
    return p;
}

} // namespace

TEST(Generator, ChanceBoundHoldsOnSmallStructures) {
    struct Fall {
        int baenke, zweiwege, a;
    };
    // 13 - baenke - zweiwege three-ways; counts as the sliders give them
    for (const Fall& f : {Fall{11, 0, 3}, Fall{11, 0, 6}, Fall{10, 3, 4}, Fall{10, 3, 6},
                          Fall{11, 1, 5}, Fall{12, 0, 3}}) {
        SCOPED_TRACE(std::to_string(f.baenke) + " bankers, " + std::to_string(f.zweiwege) +
                     " two-ways, " + std::to_string(f.a) + " rows");
        const GeneratorPlan p = korrigiert(sliderMitStruktur(f.baenke, f.zweiwege), f.a);
        const double exakt = exakteChance(p.anz102, p.lage, f.a);
        const double schranke = std::exp(lnChanceVerschieden(p.anz102, p.lage, f.a));
        EXPECT_GE(schranke * (1 + 1e-9), exakt);
        EXPECT_GT(exakt, 0);
    }
    // more rows than combinations: no shuffle passes
    const GeneratorPlan p = korrigiert(sliderMitStruktur(12, 0), 4);
    EXPECT_EQ(exakteChance(p.anz102, p.lage, 4), 0);
    EXPECT_TRUE(std::isinf(lnChanceVerschieden(p.anz102, p.lage, 4)));
}

TEST(Generator, ReshufflesAreSkippedOnlyWhereNoneCanPass) {
    auto aussichtslos = [](int a) {
        const GeneratorPlan p = korrigiert(sliderAlle(12), a);
        return ummischenAussichtslos(p.anz102, p.lage, a);
    };
    // The first count on 13 three-ways where the reshuffles are skipped.
    int lo = 1000, hi = 99999;
    ASSERT_FALSE(aussichtslos(lo));
    ASSERT_TRUE(aussichtslos(hi));
    while (hi - lo > 1) {
        const int m = (lo + hi) / 2;
        (aussichtslos(m) ? hi : lo) = m;
    }
    // Below about 13,400 rows a pass is still possible: 30,001 tests at
    // about e^(-a^2/2u) each are not below 1e-20 together. A bound that
    // skipped there would change the output; one far above wastes the loop.
    const double u = ReihenCodes;
    EXPECT_GT((MaxTry + 1.0) * std::exp(-13400.0 * 13399 / (2 * u)), 1e-20);
    EXPECT_GE(hi, 13400);
    EXPECT_LE(hi, 40000);

    // Where passes happen, the loop runs and keeps its random row order.
    Zufall z(11);
    const GeneratorLauf l = generatorAusfuehren(generatorPlanen(sliderAlle(12), 1000), z);
    EXPECT_FALSE(l.aussichtslos);
    EXPECT_LT(l.tryAnz, 50);
    EXPECT_EQ(l.doppanz, 0);
    EXPECT_FALSE(std::is_sorted(l.reihen.begin(), l.reihen.end()));
}

TEST(Generator, BothPathsKeepTheSignCountsOrFillInTextOrder) {
    struct Fall {
        int baenke, zweiwege, a;
        bool aussichtslos;
    };
    for (const Fall& f : {Fall{0, 0, 1000, false}, Fall{5, 0, 200, false}, Fall{3, 2, 300, false},
                          Fall{8, 0, 200, true}, Fall{0, 0, 40000, true}}) {
        SCOPED_TRACE(std::to_string(f.baenke) + " bankers, " + std::to_string(f.zweiwege) +
                     " two-ways, " + std::to_string(f.a) + " rows");
        Zufall z(static_cast<std::uint64_t>(f.a));
        const GeneratorPlan p = generatorPlanen(sliderMitStruktur(f.baenke, f.zweiwege), f.a);
        const GeneratorLauf l = generatorAusfuehren(p, z);
        EXPECT_EQ(l.aussichtslos, f.aussichtslos);
        EXPECT_TRUE(verschieden(l.reihen));
        if (l.doppanz == 0) {
            ASSERT_EQ(l.reihen.size(), static_cast<std::size_t>(f.a));
            const ZeichenAnzahl n = zaehlen(l.reihen);
            for (int g = 1; g <= Spiele; ++g)
                EXPECT_EQ(n[g], l.anz102[g]) << "game " << g;
        } else {
            EXPECT_TRUE(std::is_sorted(l.reihen.begin(), l.reihen.end()));
            for (const Tippreihe& r : l.reihen)
                for (int g = 1; g <= Spiele; ++g)
                    EXPECT_GT(l.anz102[g][r[g - 1]], 0);
        }
    }
}

TEST(Generator, SkippingTheHopelessLoopKeepsTheDistribution) {
    // 8 bankers and 5 three-ways at 200 rows of 243: no reshuffle ever
    // passes. The fill step after all 30,001 reshuffles and the fill step
    // straight after the first shuffle must lose the same number of rows.
    const int a = 200, laeufe = 60;
    const GeneratorPlan p = korrigiert(sliderMitStruktur(8, 0), a);
    ASSERT_TRUE(ummischenAussichtslos(p.anz102, p.lage, a));
    double summe[2] = {0, 0}, quadrate[2] = {0, 0};
    Zufall z(21);
    for (int i = 0; i < laeufe; ++i) {
        Arbeitsreihen mitSchleife(p, p.anz102, z);
        ASSERT_TRUE(DoppelPruefen(mitSchleife).doppelt);
        Arbeitsreihen ohne(p, p.anz102, z);
        const int d[2] = {DoppelteLoeschen(mitSchleife, p.anz102, z).doppanz,
                          DoppelteLoeschen(ohne, p.anz102, z).doppanz};
        for (int k = 0; k < 2; ++k) {
            summe[k] += d[k];
            quadrate[k] += static_cast<double>(d[k]) * d[k];
        }
    }
    const double mittel0 = summe[0] / laeufe, mittel1 = summe[1] / laeufe;
    const double varianz =
        (quadrate[0] / laeufe - mittel0 * mittel0) + (quadrate[1] / laeufe - mittel1 * mittel1);
    // the difference of the means within five standard errors
    EXPECT_LT(std::abs(mittel0 - mittel1), 5 * std::sqrt(varianz / laeufe));
    EXPECT_GT(mittel0, 40); // about 243 * e^(-200/243) rows are lost
}

TEST(Generator, ColumnsStayUniformWhateverTheTestsRead) {
    // Two three-ways of four rows ("1" twice): 12 arrangements a column, 144
    // for both. Early tests stop at the first repeat and read only part of a
    // column; a fixed number of tests and reshuffles, whatever their outcome,
    // must leave every arrangement of both columns equally likely.
    const int a = 4, laeufe = 28800;
    const GeneratorPlan p = korrigiert(sliderMitStruktur(11, 0), a);
    ASSERT_EQ(p.anz102[12], (std::array<int, 3>{1, 2, 1}));
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> haeufigkeit;
    Zufall z(31);
    for (int i = 0; i < laeufe; ++i) {
        Arbeitsreihen Tr(p, p.anz102, z);
        for (int schritt = 0; schritt < 3; ++schritt) {
            Tr.alleVerschieden(false);
            Tr.mischen(z.unter(2));
        }
        Tr.alleVerschieden(false);
        std::uint32_t spalte[2] = {0, 0};
        for (const Tippreihe& r : Tr.inTabellenOrdnung())
            for (int s = 0; s < 2; ++s)
                spalte[s] = spalte[s] * 3 + r[static_cast<std::size_t>(11 + s)];
        ++haeufigkeit[{spalte[0], spalte[1]}];
    }
    ASSERT_EQ(haeufigkeit.size(), 144u);
    const double erwartet = laeufe / 144.0;
    double chi2 = 0;
    for (const auto& [arrangement, n] : haeufigkeit)
        chi2 += (n - erwartet) * (n - erwartet) / erwartet;
    // 143 degrees of freedom: mean 143, standard deviation about 17
    EXPECT_LT(chi2, 143 + 6 * 17);
}

TEST(Generator, TheStateAfterAReshuffleNeedsNotTheOnesBefore) {
    // Tests between the reshuffles draw parts of the columns; the state after
    // reshuffle s must not depend on them, nor on the reshuffles being made.
    const GeneratorPlan p = korrigiert(sliderMitStruktur(5, 2), 50);
    for (std::uint32_t s : {1u, 7u, 400u}) {
        SCOPED_TRACE(s);
        Zufall z1(9), z2(9);
        Arbeitsreihen schrittweise(p, p.anz102, z1), direkt(p, p.anz102, z2);
        for (std::uint32_t t = 1; t <= s; ++t) {
            schrittweise.schritt(t);
            schrittweise.alleVerschieden(false);
        }
        direkt.aufSchritt(s);
        EXPECT_TRUE(schrittweise.inTabellenOrdnung() == direkt.inTabellenOrdnung());
    }
}

TEST(Generator, TwoHalvesGiveTheRowsOfOneAfterTheOther) {
    // 5 bankers and 8 three-ways: at 360 rows about one run in four passes in
    // the second half and half of them in the first; at 600 rows none pass.
    struct Fall {
        int baenke, zweiwege, a, laeufe;
    };
    int ersteHaelfte = 0, zweiteHaelfte = 0;
    for (const Fall& f : {Fall{5, 0, 360, 16}, Fall{5, 0, 600, 2}}) {
        const GeneratorPlan p = korrigiert(sliderMitStruktur(f.baenke, f.zweiwege), f.a);
        for (int i = 0; i < f.laeufe; ++i) {
            SCOPED_TRACE(std::to_string(f.a) + " rows, seed " + std::to_string(100 + i));
            Zufall z1(100 + i), z2(100 + i);
            Arbeitsreihen eine(p, p.anz102, z1), zwei(p, p.anz102, z2);
            ASSERT_GE(eine.erwartetePaare(), 8); // where the halves are split
            const DoppelTest nacheinander = DoppelPruefen(eine, false);
            const DoppelTest nebeneinander = DoppelPruefen(zwei, true);
            EXPECT_EQ(nacheinander.doppelt, nebeneinander.doppelt);
            EXPECT_EQ(nacheinander.tryAnz, nebeneinander.tryAnz);
            EXPECT_TRUE(eine.inTabellenOrdnung() == zwei.inTabellenOrdnung());
            if (!nacheinander.doppelt)
                ++(nacheinander.tryAnz <= MaxTry / 2 ? ersteHaelfte : zweiteHaelfte);
        }
    }
    EXPECT_GT(ersteHaelfte, 0);
    EXPECT_GT(zweiteHaelfte, 0);
}

TEST(Generator, TheSameSeedGivesTheSameRows) {
    struct Fall {
        int baenke, a;
    };
    // reshuffles that pass, the whole loop and the fill step, the skipped loop
    for (const Fall& f : {Fall{0, 1000}, Fall{5, 600}, Fall{0, 40000}}) {
        SCOPED_TRACE(std::to_string(f.baenke) + " bankers, " + std::to_string(f.a) + " rows");
        const GeneratorPlan p = generatorPlanen(sliderMitStruktur(f.baenke, 0), f.a);
        Zufall z1(77), z2(77);
        const GeneratorLauf l1 = generatorAusfuehren(p, z1), l2 = generatorAusfuehren(p, z2);
        EXPECT_EQ(l1.reihen, l2.reihen);
        EXPECT_EQ(l1.tryAnz, l2.tryAnz);
    }
}

TEST(Generator, AGameLeftWithOneSignByRoundingStaysFixed) {
    // "0" at 1 of 36 gets no row of ten: the game is drawn like a banker on
    // "1" but still counts among the games the reshuffles pick.
    TSlider s = sliderAlle(12);
    s.v[1] = {1, 35, 0};
    Zufall z(41);
    const GeneratorLauf l = generatorAusfuehren(generatorPlanen(s, 10), z);
    ASSERT_EQ(l.reihen.size(), 10u);
    EXPECT_TRUE(verschieden(l.reihen));
    const ZeichenAnzahl n = zaehlen(l.reihen);
    EXPECT_EQ(n[1], (std::array<int, 3>{0, 10, 0}));
    for (int g = 2; g <= Spiele; ++g)
        EXPECT_EQ(n[g], l.anz102[g]) << "game " << g;
}

TEST(Generator, ColumnsKeepTheirSignCountsAcrossTheWideAndNarrowDraws) {
    // Above 1,024 signs left a draw takes 32 random bits, below 16: a column
    // of 70,000 rows crosses over, one of 300 never draws wide.
    for (int a : {70000, 300}) {
        SCOPED_TRACE(std::to_string(a) + " rows");
        TSlider s = sliderAlle(12);
        s.v[1] = {5, 20, 11};
        const GeneratorPlan p = korrigiert(s, a);
        Zufall z(51);
        Arbeitsreihen Tr(p, p.anz102, z);
        Tr.mischen(0);
        const ZeichenAnzahl n = zaehlen(Tr.inTabellenOrdnung());
        for (int g = 1; g <= Spiele; ++g)
            EXPECT_EQ(n[g], p.anz102[g]) << "game " << g;
    }
}
