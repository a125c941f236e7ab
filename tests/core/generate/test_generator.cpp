#include "generate/Generator.h"

#include "slider_hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(l.tryAnz, MaxTry + 1);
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
