#include "rows/Sortierung.h"

#include "display/Zahlformat.h"
#include "model/Zelltext.h"
#include "model/Zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace ombrelo;

namespace {

// A numbered table whose column `spalte` holds the given texts.
ReihenTabelle tabelle(int spalte, const std::vector<std::string>& texte) {
    ReihenTabelle t;
    std::vector<Tippreihe> reihen(texte.size());
    for (std::size_t i = 0; i < reihen.size(); ++i)
        reihen[i] = reiheAusCode(static_cast<std::uint32_t>(i * 7919));
    t.setzeReihen(reihen);
    for (std::size_t i = 0; i < texte.size(); ++i)
        t.setzeZelle(static_cast<int>(i + 1), spalte, texte[i]);
    return t;
}

// The row numbers (column 0) from top to bottom: where each old row went.
std::vector<int> reihenfolge(const ReihenTabelle& t) {
    std::vector<int> r;
    for (int i = 1; i <= t.zeilen(); ++i)
        r.push_back(t.zahl(i, 0));
    return r;
}

// The decimal sort written out as its rule: p(i) counts the rows with a
// smaller value and the later rows with equal text; nothing where two rows
// would land on one place.
std::optional<std::vector<int>> dezimalRegel(const std::vector<std::string>& texte,
                                             bool absteigend) {
    const int n = static_cast<int>(texte.size());
    std::vector<int> ziel(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const double vi = *leseDezimal(texte[i]);
        int p = 0;
        for (int k = 0; k < n; ++k) {
            if (k != i && *leseDezimal(texte[k]) < vi) ++p;
            if (k > i && texte[k] == texte[i]) ++p;
        }
        const int pos = absteigend ? n - p : p + 1;
        if (ziel[pos - 1] != 0) return std::nullopt;
        ziel[pos - 1] = i + 1;
    }
    return ziel;
}

} // namespace

TEST(GridSortierung, IntegerCases) {
    struct Fall {
        const char* name;
        std::vector<std::string> texte;
        bool absteigend;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {"empty column stays", {"", "", "", ""}, true, {1, 2, 3, 4}},
        {"13 first, equal counts in table order",
         {"10", "13", "12", "13", "10", "11"},
         true,
         {2, 4, 3, 6, 1, 5}},
        {"ascending, equal in table order",
         {"10", "13", "12", "13", "10", "11"},
         false,
         {1, 5, 6, 3, 2, 4}},
        {"padded numbers", {"  9", " 12", "12 ", " 3"}, true, {2, 3, 1, 4}},
        {"empty cells count as 0", {"5", "", "0", "7"}, true, {4, 1, 2, 3}},
        {"values above 100 ascending", {"150", "120", "99"}, false, {3, 2, 1}},
    };
    for (const Fall& f : faelle) {
        ReihenTabelle t = tabelle(14, f.texte);
        EXPECT_TRUE(GridSortierung(t, 14, f.absteigend)) << f.name;
        EXPECT_EQ(reihenfolge(t), f.erwartet) << f.name;
    }
}

TEST(GridSortierung, MovesWholeRowsAndRestoresByRowNumber) {
    ReihenTabelle t = tabelle(14, {"10", "13", "12", "13"});
    Tippreihe zweite;
    ASSERT_TRUE(t.reihe(2, zweite));
    t.setzeZelle(2, 16, "3,125");
    t.setzeZelle(2, 15, "13");
    ASSERT_TRUE(GridSortierung(t, 14, true));
    Tippreihe r;
    ASSERT_TRUE(t.reihe(1, r));
    EXPECT_EQ(r, zweite);
    EXPECT_EQ(t.zelle(1, 15), "13");
    EXPECT_EQ(t.zelle(1, 16), "3,125");

    ASSERT_TRUE(GridSortierung(t, 0, false));
    EXPECT_EQ(reihenfolge(t), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(t.zelle(2, 16), "3,125");
}

TEST(GridSortierung, RefusalsLeaveTheTableAlone) {
    ReihenTabelle t = tabelle(14, {"---", "12", "13"});
    EXPECT_FALSE(GridSortierung(t, 14, true));
    EXPECT_EQ(reihenfolge(t), (std::vector<int>{1, 2, 3}));

    ReihenTabelle kaputt = tabelle(14, {"12", "13", "x1", "10"});
    EXPECT_THROW(GridSortierung(kaputt, 14, true), KonvertierFehler);
    EXPECT_EQ(reihenfolge(kaputt), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(kaputt.zelle(3, 14), "x1");

    ReihenTabelle leer(0);
    EXPECT_FALSE(GridSortierung(leer, 14, true));
}

TEST(GridSortierungDezi, DecimalCases) {
    struct Fall {
        const char* name;
        std::vector<std::string> texte;
        bool absteigend;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {"equal text swaps", {"1,500", "1,500"}, false, {2, 1}},
        {"equal text, descending keeps order", {"1,500", "1,500"}, true, {1, 2}},
        {"thousands separator", {"2.082,3", "999,9", "0,013", "12,50"}, false, {3, 4, 2, 1}},
        {"equal runs reversed among others",
         {"3,000", "1,000", "3,000", "2,000", "1,000"},
         false,
         {5, 2, 4, 3, 1}},
        // one value written two ways: no row may be lost
        {"same value, other text", {"1,0", "1,00", "0,5"}, false, {3, 2, 1}},
        {"same value, other text, descending", {"1,0", "1,00", "0,5"}, true, {1, 2, 3}},
    };
    for (const Fall& f : faelle) {
        ReihenTabelle t = tabelle(16, f.texte);
        EXPECT_TRUE(GridSortierungDezi(t, 16, f.absteigend)) << f.name;
        EXPECT_EQ(reihenfolge(t), f.erwartet) << f.name;
    }
}

TEST(GridSortierungDezi, RefusalsLeaveTheTableAlone) {
    for (const char* erste : {"---", ""}) {
        ReihenTabelle t = tabelle(16, {erste, "1,5", "0,5"});
        EXPECT_FALSE(GridSortierungDezi(t, 16, false)) << erste;
        EXPECT_EQ(reihenfolge(t), (std::vector<int>{1, 2, 3}));
    }
    for (const char* falsch : {"", "abc", "nan", "1,5x"}) {
        ReihenTabelle t = tabelle(16, {"2,5", falsch, "0,5"});
        EXPECT_THROW(GridSortierungDezi(t, 16, false), KonvertierFehler) << falsch;
        EXPECT_EQ(reihenfolge(t), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(t.zelle(2, 16), falsch);
    }
}

TEST(GridSortierungDezi, AgreesWithTheRuleOnRandomTables) {
    Zufall z(17);
    const double werte[] = {0.0013, 0.5, 1, 2.25, 9.999, 12.5, 80, 2082.3, 15000};
    for (int runde = 0; runde < 300; ++runde) {
        const int n = 1 + static_cast<int>(z.unter(40));
        std::vector<std::string> texte;
        for (int i = 0; i < n; ++i) {
            const double x = werte[z.unter(std::size(werte))];
            texte.push_back(formatDezimal(x, x < 10 ? 3 : x < 100 ? 2 : 1));
        }
        for (const bool ab : {false, true}) {
            ReihenTabelle t = tabelle(16, texte);
            ASSERT_TRUE(GridSortierungDezi(t, 16, ab));
            const auto regel = dezimalRegel(texte, ab);
            ASSERT_TRUE(regel.has_value()); // one text per value: the rule is a permutation
            EXPECT_EQ(reihenfolge(t), *regel) << "round " << runde << (ab ? " descending" : "");
        }
    }
}

TEST(GridSortierungDezi, ValuesWrittenTwoWaysLoseNoRow) {
    // The rule would send two rows to one place here; every row must survive,
    // sorted by value, equal values in reverse table order.
    Zufall z(23);
    const char* texte0[] = {"1", "1,0", "1,00", " 1,0", "0,5", "0,50", "2.082,3", "2082,3"};
    for (int runde = 0; runde < 200; ++runde) {
        const int n = 2 + static_cast<int>(z.unter(30));
        std::vector<std::string> texte;
        for (int i = 0; i < n; ++i)
            texte.push_back(texte0[z.unter(std::size(texte0))]);
        ReihenTabelle t = tabelle(16, texte);
        ASSERT_TRUE(GridSortierungDezi(t, 16, false));
        const auto folge = reihenfolge(t);
        std::vector<int> sortiert = folge;
        std::sort(sortiert.begin(), sortiert.end());
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(sortiert[i], i + 1) << "a row was lost";
        for (int i = 1; i < n; ++i) {
            const double a = *leseDezimal(texte[folge[i - 1] - 1]);
            const double b = *leseDezimal(texte[folge[i] - 1]);
            EXPECT_TRUE(a < b || (a == b && folge[i - 1] > folge[i])) << "round " << runde;
        }
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(t.zelle(i + 1, 16), texte[folge[i] - 1]);
    }
}
