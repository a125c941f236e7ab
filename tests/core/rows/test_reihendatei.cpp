#include "model/Zufall.h"
#include "reihen_hilfe.h"
#include "rows/ReihenDatei.h"
#include "rows/ReihenText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace ombrelo;
using namespace ombrelo::test;

namespace {

const std::string R1 = "1,0,2,2,1,0,1,1,2,0,0,1,2";
const std::string R2 = "2,2,2,2,2,2,2,2,2,2,2,2,2";

std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string s = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : text) {
        const char hoch = static_cast<char>(c >> 8), tief = static_cast<char>(c & 0xFF);
        s += bigEndian ? hoch : tief;
        s += bigEndian ? tief : hoch;
    }
    return s;
}

struct LeseFall {
    const char* name;
    std::string bytes;
    std::string datei;
    std::vector<Zellen> zeilen;
    friend void PrintTo(const LeseFall& f, std::ostream* os) { *os << f.name; }
};

class Lesen : public testing::TestWithParam<LeseFall> {};

} // namespace

TEST_P(Lesen, GivesRows) {
    const LeseFall& f = GetParam();
    const ReihenDateiInhalt inhalt = reihenDateiLesen(f.bytes, f.datei);
    EXPECT_EQ(alleZeilen(inhalt.tabelle), f.zeilen);
    for (int r = 1; r <= inhalt.tabelle.zeilen(); ++r)
        EXPECT_EQ(inhalt.tabelle.zelle(r, 0), std::to_string(r));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Lesen,
    testing::Values(
        LeseFall{"CrLf", R1 + "\r\n" + R2 + "\r\n", "a.txt",
                 {zeichen("1022101120012"), zeichen("2222222222222")}},
        LeseFall{"CrOnly", "1,0\r2,2\r", "a.txt", {{"1", "0"}, {"2", "2"}}},
        LeseFall{"LfOnly", "1,0\n2,2", "a.txt", {{"1", "0"}, {"2", "2"}}},
        // LF then CR are two line ends with an empty line between them
        LeseFall{"LfCr", "1\n\r2", "a.txt", {{"1"}, {"2"}}},
        LeseFall{"EmptyLineSkipped", "1,0\r\n\r\n2,2\r\n", "a.txt", {{"1", "0"}, {"2", "2"}}},
        LeseFall{"BlankLineIsEmptyRow", "1\r\n   \r\n\t\r\n2\r\n", "a.txt", {{"1"}, {}, {}, {"2"}}},
        LeseFall{"EmptyFile", "", "a.txt", {}},
        LeseFall{"OnlyLineEnds", "\r\n\r\n\n", "a.txt", {}},
        // a ".txt" keeps semicolons: the whole line lands in column 1
        LeseFall{"TxtWithSemicolons", "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n", "a.txt",
                 {{"1;0;2;2;1;0;1;1;2;0;0;1;2"}}},
        LeseFall{"CsvSemicolons", "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n", "a.csv",
                 {zeichen("1022101120012")}},
        LeseFall{"CsvExtensionAnyCase", "1;0\r\n", "DIR.X/A.CsV", {{"1", "0"}}},
        LeseFall{"CsvAcceptsCommasAndBlanks", "1, 0 ;2 2\r\n", "a.csv", {{"1", "0", "2", "2"}}},
        LeseFall{"NotCsvWithoutDot", "1;0\r\n", "csv", {{"1;0"}}},
        LeseFall{"BlankSeparated", "1 0  2", "a.txt", {{"1", "0", "2"}}},
        LeseFall{"BlanksAroundCommas", "  1 , 0 ,2  ", "a.txt", {{"1", "0", "2"}}},
        LeseFall{"ControlCharsSeparate", "1\t0\x01" "2\x1f", "a.txt", {{"1", "0", "2"}}},
        LeseFall{"EmptyFields", "1,,2", "a.txt", {{"1", "", "2"}}},
        LeseFall{"LeadingComma", ",1", "a.txt", {{"", "1"}}},
        LeseFall{"CommaBlankComma", "1, ,0", "a.txt", {{"1", "", "0"}}},
        LeseFall{"Quoted", "\"a,b\",\"c\"\"d\",\" \"", "a.txt", {{"a,b", "c\"d", " "}}},
        LeseFall{"QuoteEndsField", "\"a\"b,c", "a.txt", {{"a", "b", "c"}}},
        LeseFall{"UnclosedQuoteRunsToLineEnd", "1,\"a, b\r\n2", "a.txt", {{"1", "a, b"}, {"2"}}},
        LeseFall{"QuoteInsideField", "a\"b", "a.txt", {{"a\"b"}}},
        LeseFall{"SixteenFieldsKeptRestDropped",
                 "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18", "a.txt",
                 {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                   "15", "16"}}},
        LeseFall{"Windows1252", "M\xFCller,\x80", "a.txt", {{"Müller", "€"}}},
        LeseFall{"Utf8Bom", "\xEF\xBB\xBF" "1,M\xC3\xBCller\r\n", "a.txt", {{"1", "Müller"}}},
        LeseFall{"Utf8BomBadBytes", "\xEF\xBB\xBF\xFF,1", "a.txt", {{"\xEF\xBF\xBD", "1"}}},
        LeseFall{"Utf16LE", utf16(u"1,0\r\n2,\u00fc\r\n", false), "a.txt",
                 {{"1", "0"}, {"2", "ü"}}},
        LeseFall{"Utf16BE", utf16(u"1;0\r2", true), "a.csv", {{"1", "0"}, {"2"}}},
        LeseFall{"Utf16SurrogatePair", utf16(u"\U0001F600,1", false), "a.txt",
                 {{"\xF0\x9F\x98\x80", "1"}}},
        LeseFall{"Utf16LoneSurrogate", utf16(u"\xD800,1", false), "a.txt",
                 {{"\xEF\xBF\xBD", "1"}}}),
    [](const testing::TestParamInfo<LeseFall>& i) { return i.param.name; });
// clang-format on

TEST(ReihenDatei, RecordsLineOfEachRowAndEncoding) {
    const ReihenDateiInhalt inhalt = reihenDateiLesen("\r\n1\r\n\r\n  \r\n2", "a.txt");
    EXPECT_EQ(inhalt.dateiZeile, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(inhalt.kodierung, TextKodierung::Ansi);
    EXPECT_EQ(reihenDateiLesen(utf16(u"1", true), "a.txt").kodierung, TextKodierung::Utf16BE);
}

TEST(ReihenDatei, NarrowTableDropsFieldsBeyondItsLastColumn) {
    // the filter window's tables end at column 14
    const ReihenDateiInhalt inhalt = reihenDateiLesen(R1 + ",7.5,x,y\r\n", "a.txt", 15);
    EXPECT_EQ(inhalt.tabelle.zelle(1, 14), "7.5");
    EXPECT_EQ(inhalt.tabelle.zelle(1, 15), "");
}

TEST(ReihenDatei, KommaListeCountsTrailingFields) {
    // a comma that ends the line gives a final empty field; one followed by a blank does not
    EXPECT_EQ(kommaListe("1,0,"), (Zellen{"1", "0", ""}));
    EXPECT_EQ(kommaListe("1,0, "), (Zellen{"1", "0"}));
    EXPECT_EQ(kommaListe("   "), Zellen{});
    EXPECT_EQ(kommaListe("a,b,c", 2), (Zellen{"a", "b"}));
}

TEST(ReihenDatei, FirstCellWithoutSign) {
    ReihenTabelle t = tabelleAus({zeichen("1022101120012"), zeichen("2222222222222")});
    EXPECT_FALSE(erstesKeinTippzeichen(t));
    t.setzeZelle(2, 5, "X");
    t.setzeZelle(2, 9, "");
    EXPECT_EQ(erstesKeinTippzeichen(t), (ZellPos{2, 5}));
    t.setzeZelle(1, 13, " 1");
    EXPECT_EQ(erstesKeinTippzeichen(t), (ZellPos{1, 13}));
    EXPECT_FALSE(erstesKeinTippzeichen(ReihenTabelle(0)));
}

TEST(ReihenDatei, MessageNamesFileLineAndColumn) {
    // the empty line is skipped, so row 2 of the table is line 3 of the file
    const ReihenDateiInhalt inhalt = reihenDateiLesen(R1 + "\r\n\r\n1,0,2,2,X\r\n", "a.txt");
    EXPECT_EQ(keinTippzeichenMeldung(inhalt, "tipp.txt"),
              "Die Datei \"tipp.txt\" enthält in Zeile 3, Spalte 5 kein Tippzeichen (1, 0 oder 2)."
              "\n\nIch breche erst einmal ab.");
    EXPECT_EQ(keinTippzeichenMeldung(reihenDateiLesen(R1, "a.txt"), "tipp.txt"), "");
}

TEST(ReihenDatei, WritersGiveExactBytes) {
    const ReihenTabelle t = tabelleAus({zeichen("1022101120012"), zeichen("2222222222222")});
    EXPECT_EQ(GridtoSpielschein(t), R1 + "\r\n" + R2 + "\r\n");
    EXPECT_EQ(GridAlsCsv(t), "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n2;2;2;2;2;2;2;2;2;2;2;2;2\r\n");
}

TEST(ReihenDatei, WritersTakeOnlyColumnsOneToThirteen) {
    ReihenTabelle t = tabelleAus({zeichen("1022101120012")});
    t.setzeZelle(1, 14, "12");
    t.setzeZelle(1, 16, "3,5");
    t.setzeZelle(1, 0, "77");
    EXPECT_EQ(GridtoSpielschein(t), R1 + "\r\n");
    EXPECT_EQ(GridtoSpielschein(ReihenTabelle(0)), "");
}

TEST(ReihenDatei, EmptyTableGivesLinesOfTwelveCommas) {
    const std::string leer = ",,,,,,,,,,,,\r\n";
    EXPECT_EQ(GridtoSpielschein(ReihenTabelle(2)), leer + leer);
    EXPECT_EQ(GridAlsCsv(ReihenTabelle(1)), ";;;;;;;;;;;;\r\n");
}

TEST(ReihenDatei, TextWriterQuotesOddCellsAndWritesWindows1252) {
    const ReihenTabelle t = tabelleAus({{"a,b", "x y", "q\"r", "ü", "€", "日", "", "t\tu", "a;b"}});
    EXPECT_EQ(GridtoSpielschein(t), "\"a,b\",\"x y\",\"q\"\"r\",\xFC,\x80,?,,\"t\tu\",a;b,,,,\r\n");
    // CSV cells are joined as they are
    EXPECT_EQ(GridAlsCsv(t), "a,b;x y;q\"r;\xFC;\x80;?;;t\tu;a;b;;;;\r\n");
}

TEST(ReihenDatei, WrittenFilesReadBack) {
    const std::vector<Zellen> zeilen = {zeichen("1022101120012"), zeichen("2222222222222"),
                                        zeichen("0000000000000")};
    const ReihenTabelle t = tabelleAus(zeilen);
    EXPECT_EQ(alleZeilen(reihenDateiLesen(GridtoSpielschein(t), "x.txt").tabelle), zeilen);
    EXPECT_EQ(alleZeilen(reihenDateiLesen(GridAlsCsv(t), "x.csv").tabelle), zeilen);
    const ReihenTabelle odd = tabelleAus({{"a,b", "x y", "\"", "ü", "", " "}});
    EXPECT_EQ(alleZeilen(reihenDateiLesen(GridtoSpielschein(odd), "x.txt").tabelle),
              alleZeilen(odd));
}

TEST(ReihenDatei, GeneratorTextMatchesTableWriter) {
    const std::vector<Tippreihe> reihen = {*reiheAusText("1022101120012"),
                                           *reiheAusText("2101201201200")};
    ReihenTabelle t;
    t.setzeReihen(reihen);
    EXPECT_EQ(reihenAlsText(reihen), GridtoSpielschein(t));
}

namespace {

class Dateien : public testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() /
                 ("ombrelo-reihen-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    std::string schreiben(const std::string& name, const std::string& bytes) {
        const std::string pfad = (ordner / name).string();
        std::ofstream(pfad, std::ios::binary) << bytes;
        return pfad;
    }
    std::filesystem::path ordner;
};

} // namespace

TEST_F(Dateien, MissingFileLeavesTableAlone) {
    ReihenTabelle t = tabelleAus({zeichen("1022101120012")});
    EXPECT_FALSE(reihenDateiOeffnen((ordner / "fehlt.txt").string()));
    EXPECT_FALSE(SpielscheinToGrid(t, (ordner / "fehlt.txt").string()));
    EXPECT_EQ(alleZeilen(t), std::vector<Zellen>{zeichen("1022101120012")});
}

TEST_F(Dateien, UnreadableFileNamesItAndLeavesTableAlone) {
    ReihenTabelle t = tabelleAus({zeichen("1022101120012")});
    const std::string pfad = (ordner / "ordner.txt").string();
    std::filesystem::create_directory(pfad);
    try {
        SpielscheinToGrid(t, pfad);
        FAIL() << "no DateiFehler";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei \"" + pfad +
                      "\" kann nicht gelesen werden.\n\nIch breche erst einmal ab.");
    }
    EXPECT_EQ(t.zeilen(), 1);
}

TEST_F(Dateien, ReadReplacesTableAndCsvFollowsName) {
    ReihenTabelle t;
    EXPECT_TRUE(SpielscheinToGrid(t, schreiben("r.CSV", "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n")));
    EXPECT_EQ(alleZeilen(t), std::vector<Zellen>{zeichen("1022101120012")});
    EXPECT_TRUE(SpielscheinToGrid(t, schreiben("leer.txt", "")));
    EXPECT_EQ(t.zeilen(), 0);
}

namespace {

void gleichGelesen(std::string_view bytes, std::string_view name, int spalten = 17) {
    const ReihenDateiInhalt schnell = reihenDateiLesen(bytes, name, spalten);
    const ReihenDateiInhalt allgemein = reihenDateiLesenAllgemein(bytes, name, spalten);
    ASSERT_EQ(schnell.tabelle.zeilen(), allgemein.tabelle.zeilen());
    for (int r = 1; r <= schnell.tabelle.zeilen(); ++r)
        for (int c = 0; c < ReihenTabelle::Spalten; ++c)
            ASSERT_EQ(schnell.tabelle.zelle(r, c), allgemein.tabelle.zelle(r, c))
                << "row " << r << ", column " << c;
    EXPECT_EQ(schnell.dateiZeile, allgemein.dateiZeile);
    EXPECT_EQ(schnell.kodierung, allgemein.kodierung);
}

} // namespace

TEST(ReihenDatei, UsualLayoutReadsAsTheGeneralReaderReadsIt) {
    const std::string z = "1,0,2,2,1,0,1,1,2,0,0,1,2";
    struct Fall {
        const char* name;
        std::string bytes;
        const char* datei;
    };
    // clang-format off
    const Fall faelle[] = {
        {"CR LF", z + "\r\n" + z + "\r\n", "r.txt"},
        {"LF, last line open", z + "\n" + z, "r.txt"},
        {"CR only", z + "\r" + z + "\r", "r.txt"},
        {"empty lines", "\r\n\n" + z + "\r\n\r\n\r" + z + "\n\n", "r.txt"},
        {"only line ends", "\r\n\r\n", "r.txt"},
        {"empty file", "", "r.txt"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + z + "\r\n", "r.txt"},
        {"UTF-16 mark", std::string("\xFF\xFE" "1\0,\0" "0\0", 8), "r.txt"},
        {"semicolons in CSV", "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n", "R.CSV"},
        {"semicolons in text", "1;0;2;2;1;0;1;1;2;0;0;1;2\r\n", "r.txt"},
        {"blanks and tabs", "1 0 2 2 1 0 1 1 2 0 0 1 2\n1\t0\t2\t2,1 0,1,1,2,0,0,1,2\n", "r.txt"},
        {"comma and blank", "1, 0,2,2,1,0,1,1,2,0,0,1,2\n", "r.txt"},
        {"12 signs", "1,0,2,2,1,0,1,1,2,0,0,1\n" + z + "\n", "r.txt"},
        {"14 signs", z + ",0\n", "r.txt"},
        {"trailing comma", z + ",\n", "r.txt"},
        {"trailing blank", z + " \n", "r.txt"},
        {"leading blank", " " + z + "\n", "r.txt"},
        {"not a sign", "1,0,3,2,1,0,1,1,2,0,0,1,2\n", "r.txt"},
        {"quoted sign", "\"1\",0,2,2,1,0,1,1,2,0,0,1,2\n", "r.txt"},
        {"further columns", z + ",13,5,\"2.082,3\",x\n", "r.txt"},
        {"line of blanks", z + "\n   \n" + z + "\n", "r.txt"},
        {"two adjacent signs", "10,2,2,1,0,1,1,2,0,0,1,2,1\n", "r.txt"},
        {"Windows-1252", z + "\n\xE4,\x80\n", "r.txt"},
        {"NUL separator", std::string("1\0") + "0,2,2,1,0,1,1,2,0,0,1,2\n", "r.txt"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        gleichGelesen(f.bytes, f.datei);
        gleichGelesen(f.bytes, f.datei, 15); // the filter window's width
        gleichGelesen(f.bytes, f.datei, 13); // fewer game columns than signs
    }
}

TEST(ReihenDatei, RandomFilesReadAsTheGeneralReaderReadsThem) {
    Zufall z(2026);
    const std::string enden[] = {"\r\n", "\n", "\r", "\r\n\r\n", ""};
    const std::string trenner[] = {",", ",", ",", ";", " ", "\t"};
    const std::string stoerung[] = {"", " ", ",", "3", "\"", ";;", "x", "\xE4", ",,", "12"};
    for (int datei = 0; datei < 300; ++datei) {
        // mostly the usual layout, in one style per file, now and then disturbed
        const std::string& ende = enden[z.unter(4)];
        const std::string& t = trenner[z.unter(6)];
        const bool gestoert = z.unter(3) == 0;
        std::string bytes = z.unter(10) == 0 ? "\xEF\xBB\xBF" : "";
        const std::uint32_t zeilen = z.unter(40);
        for (std::uint32_t k = 0; k < zeilen; ++k) {
            for (int g = 0; g < Spiele; ++g) {
                if (g) bytes += t;
                bytes += static_cast<char>('0' + z.unter(3));
            }
            if (gestoert && z.unter(8) == 0)
                bytes.insert(z.unter(static_cast<std::uint32_t>(bytes.size()) + 1),
                             stoerung[z.unter(10)]);
            bytes += k + 1 < zeilen || z.unter(2) ? ende : enden[4];
        }
        SCOPED_TRACE(bytes);
        gleichGelesen(bytes, z.unter(2) ? "r.csv" : "r.txt");
    }
}
