#include "reihen_hilfe.h"
#include "rows/Zwischenablage.h"

#include <gtest/gtest.h>

using namespace ombrelo;
using namespace ombrelo::test;

namespace {

const std::string K1 = "1,0,2,2,1,0,1,1,2,0,0,1,2";

struct PasteFall {
    const char* name;
    std::string text;
    bool genommen;
    std::optional<char> trenner;
    std::vector<Zellen> zeilen;
    friend void PrintTo(const PasteFall& f, std::ostream* os) { *os << f.name; }
};

class Parsen : public testing::TestWithParam<PasteFall> {};

} // namespace

TEST_P(Parsen, GivesRows) {
    const PasteFall& f = GetParam();
    const Einfuegen e = zwischenablageZerlegen(f.text, true);
    EXPECT_EQ(e.genommen, f.genommen);
    EXPECT_EQ(e.trenner, f.trenner);
    EXPECT_EQ(alleZeilen(e.reihen), f.zeilen);
    EXPECT_FALSE(e.tabelleLeeren);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Layouts, Parsen,
    testing::Values(
        PasteFall{"Empty", "", false, std::nullopt, {}},
        PasteFall{"OnlyLineEnd", "\r\n", false, std::nullopt, {}},
        PasteFall{"Adjacent", "1022101120012\r\n2222222222222\r\n", true, std::nullopt,
                  {zeichen("1022101120012"), zeichen("2222222222222")}},
        // lines of 12 or 14 characters are skipped
        PasteFall{"AdjacentSkips12And14",
                  "1022101120012\n102210112001\n10221011200122\n0000000000000", true,
                  std::nullopt, {zeichen("1022101120012"), zeichen("0000000000000")}},
        PasteFall{"AdjacentNeitherFirstLineFits", "102\n1022\n1022101120012", false,
                  std::nullopt, {}},
        PasteFall{"AdjacentSecondLineDecides", "Tipp:\n1022101120012\r", true, std::nullopt,
                  {zeichen("1022101120012")}},
        PasteFall{"AdjacentEmptyFirstLine", "\r\n1022101120012", true, std::nullopt,
                  {zeichen("1022101120012")}},
        PasteFall{"AdjacentLaterLineWithLeadingBlank", "1022101120012\r\n 2222222222222 \r\n",
                  true, std::nullopt,
                  {zeichen("1022101120012"), zeichen("2222222222222")}},
        // any 13 characters are taken; the sign check comes later
        PasteFall{"AdjacentCountsCharactersNotBytes", "ä00000000000X", true, std::nullopt,
                  {{"ä", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "X"}}},
        // a leading blank makes line 1 blank-separated: 13 characters are too short
        PasteFall{"FirstLineLeadingBlank", " 1022101120012\r\n2222222222222", true, ' ', {}},
        PasteFall{"Commas", K1 + "\r\n1,0,2\r\n" + K1 + "\r\n", true, ',',
                  {zeichen("1022101120012"), zeichen("1022101120012")}},
        PasteFall{"CommaLineOf24Skipped", K1.substr(0, 22) + "12\r\n" + K1, true, ',',
                  {zeichen("1022101120012")}},
        PasteFall{"CommaEmptyPieces", "1,,0,2,2,1,0,1,1,2,0,0,1,2", true, ',',
                  {{"1", "", "0", "2", "2", "1", "0", "1", "1", "2", "0", "0", "1", "2"}}},
        PasteFall{"PiecesBeyondTableDropped", K1 + ",a,b,c,d,e", true, ',',
                  {{"1", "0", "2", "2", "1", "0", "1", "1", "2", "0", "0", "1", "2",
                    "a", "b", "c"}}},
        PasteFall{"Blanks", "  1 0 2 2 1 0 1 1 2 0 0 1 2  ", true, ' ', {zeichen("1022101120012")}},
        PasteFall{"Semicolons", "1;0;2;2;1;0;1;1;2;0;0;1;2", true, ';', {zeichen("1022101120012")}},
        // the trailing blank wins over the semicolons: one piece, no sign row
        PasteFall{"SemicolonsWithTrailingBlank", "1;0;2;2;1;0;1;1;2;0;0;1;2 ", true, ' ',
                  {{"1;0;2;2;1;0;1;1;2;0;0;1;2"}}},
        // only line 1 chooses the separator
        PasteFall{"SeparatorFromLineOneOnly", K1 + "\r\n1;0;2;2;1;0;1;1;2;0;0;1;2", true, ',',
                  {zeichen("1022101120012"), {"1;0;2;2;1;0;1;1;2;0;0;1;2"}}},
        PasteFall{"TabsTakeEveryLine", "1\t0\t2\r\n\r\nx\r\n", true, '\t',
                  {{"1", "0", "2"}, {}, {"x"}}},
        // trimming drops a spreadsheet's empty first cell
        PasteFall{"TabLeadingEmptyCellLost", "\t1\t0\n1\t\t0", true, '\t',
                  {{"1", "0"}, {"1", "", "0"}}},
        PasteFall{"CommaBeforeBlank", "1, 0, 2, 2, 1, 0, 1, 1, 2, 0, 0, 1, 2", true, ',',
                  {{"1", " 0", " 2", " 2", " 1", " 0", " 1", " 1", " 2", " 0", " 0", " 1", " 2"}}},
        PasteFall{"BadUtf8Repaired", "\xFF" "02210112001\xC3", true, std::nullopt,
                  {{"\xEF\xBF\xBD", "0", "2", "2", "1", "0", "1", "1", "2", "0", "0", "1",
                    "\xEF\xBF\xBD"}}}),
    [](const testing::TestParamInfo<PasteFall>& i) { return i.param.name; });
// clang-format on

TEST(Zwischenablage, ClearRuleOnlyWithSeparatorAndFilledTable) {
    EXPECT_TRUE(zwischenablageZerlegen(K1, false).tabelleLeeren);
    // no qualifying line: cleared all the same
    EXPECT_TRUE(zwischenablageZerlegen("1,0", false).tabelleLeeren);
    EXPECT_FALSE(zwischenablageZerlegen(K1, true).tabelleLeeren);
    EXPECT_FALSE(zwischenablageZerlegen("1022101120012", false).tabelleLeeren);
    EXPECT_FALSE(zwischenablageZerlegen("102", false).tabelleLeeren);
}

TEST(Zwischenablage, RowCountNeverBelowOneRowLine) {
    EXPECT_EQ(zwischenablageZerlegen("1,0", true).zeilen(), 1);
    EXPECT_EQ(zwischenablageZerlegen(K1 + "\n" + K1, true).zeilen(), 2);
}

namespace {

struct Fenster {
    ReihenTabelle g1 =
        tabelleAus({zeichen("0000000000000"), zeichen("1111111111111"), zeichen("2222222222222")});
    int geleert = 0;
    int einfuegen(std::string_view text) {
        return ZwischenablageInGrid(g1, text, [this] {
            ++geleert;
            g1.leeren(24);
            g1.nummerieren();
        });
    }
};

} // namespace

TEST(Zwischenablage, SeparatedRowsReplaceClearedTable) {
    Fenster f;
    f.g1.setzeZelle(1, 16, "3,5");
    EXPECT_EQ(f.einfuegen(K1 + "\r\n"), 1);
    EXPECT_EQ(f.geleert, 1);
    EXPECT_EQ(alleZeilen(f.g1), std::vector<Zellen>{zeichen("1022101120012")});
    EXPECT_EQ(f.g1.zelle(1, 0), "1");
}

TEST(Zwischenablage, NoQualifyingSeparatedLineLeavesOneEmptyRow) {
    Fenster f;
    EXPECT_EQ(f.einfuegen("1,0,2\r\n"), 0);
    EXPECT_EQ(f.geleert, 1);
    ASSERT_EQ(f.g1.zeilen(), 1);
    EXPECT_EQ(zellen(f.g1, 1), Zellen{});
    EXPECT_EQ(f.g1.zelle(1, 0), "1");
}

TEST(Zwischenablage, AdjacentRowsReplaceWholeRowsWithoutClearing) {
    Fenster f;
    f.g1.setzeZelle(1, 14, "12");
    EXPECT_EQ(f.einfuegen("1022101120012\r\n2101201201200"), 2);
    EXPECT_EQ(f.geleert, 0);
    EXPECT_EQ(alleZeilen(f.g1),
              (std::vector<Zellen>{zeichen("1022101120012"), zeichen("2101201201200")}));
}

TEST(Zwischenablage, TextNotTakenChangesNothing) {
    Fenster f;
    const auto vorher = alleZeilen(f.g1);
    EXPECT_EQ(f.einfuegen("102\r\n1022"), 0);
    EXPECT_EQ(f.einfuegen(""), 0);
    EXPECT_EQ(f.geleert, 0);
    EXPECT_EQ(alleZeilen(f.g1), vorher);
}

TEST(Zwischenablage, WithoutClearCommandTableIsEmptiedItself) {
    ReihenTabelle t = tabelleAus({zeichen("0000000000000"), zeichen("1111111111111")});
    EXPECT_EQ(ZwischenablageInGrid(t, "x,y", nullptr), 0);
    EXPECT_EQ(alleZeilen(t), std::vector<Zellen>{{}});
}

TEST(Zwischenablage, CopiedTextIsCommaLinesWithoutQuoting) {
    const ReihenTabelle t = tabelleAus({zeichen("1022101120012"), {"a,b", "ü"}});
    EXPECT_EQ(GridinZwischenablage(t), K1 + "\r\na,b,ü,,,,,,,,,,,\r\n");
    std::string leer;
    for (int i = 0; i < 24; ++i)
        leer += ",,,,,,,,,,,,\r\n";
    EXPECT_EQ(GridinZwischenablage(ReihenTabelle(24)), leer);
}

TEST(Zwischenablage, CopiedRowsPasteBack) {
    const std::vector<Zellen> zeilen = {zeichen("1022101120012"), zeichen("2101201201200")};
    const Einfuegen e = zwischenablageZerlegen(GridinZwischenablage(tabelleAus(zeilen)), true);
    EXPECT_EQ(alleZeilen(e.reihen), zeilen);
}
