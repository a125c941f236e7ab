/*
 * Checks the CSV import. spieltagCsvLesen turns text into matchday input, and spieltagAusCsv
 * carries it on into a record. The tests cover the accepted layout, refusals that name the line
 * and column, and a run of random edits. Each edited text must yield either a refusal with the
 * fixed opening and closing, or a record that the byte reader accepts and that rebuilds byte for
 * byte.
 */
#include "input/SpieltagCsv.h"

#include "evaluate/Quotenfaktor.h"
#include "model/Spieltag.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace ombrelo;

namespace {

// date line, heading and 13 games, lines joined by nl
std::string csv(const std::string& nl = "\n") {
    std::string s = "Spieltag;06.03.2021" + nl + std::string(SpieltagCsvKopf) + nl;
    for (int i = 1; i <= Spiele; ++i)
        s += std::to_string(i) + ";Heim " + std::to_string(i) + ";Gast " + std::to_string(i) +
             ";06.03.2021 15:30;2,10;3.40;3,6" + nl;
    return s;
}

// Replaces only the first occurrence. A missing pattern fails the test, so a mistyped case cannot
// pass with the text unchanged.
std::string ersetzen(std::string s, const std::string& alt, const std::string& neu) {
    const auto p = s.find(alt);
    EXPECT_NE(p, std::string::npos) << alt;
    if (p != std::string::npos) s.replace(p, alt.size(), neu);
    return s;
}

} // namespace

TEST(SpieltagCsv, ReadsTheDocumentedLayout) {
    // BOM, CR LF, decimal comma and point, quotes, padded fields, empty lines,
    // games in any order
    std::string text = "\xEF\xBB\xBF" + csv("\r\n");
    // Game 1's home name is quoted, with doubled quotes and a semicolon inside. Its away name is
    // padded, its kick-off is empty, and trailing empty fields are added.
    text = ersetzen(text, "1;Heim 1;Gast 1;06.03.2021 15:30;2,10;3.40;3,6",
                    "1;\"FC \"\"Süd\"\"; Ost\";  Gast 1 ;;1.50;4,00;6.5;;;");
    // Puts an empty line before game 13.
    text = ersetzen(text, "13;Heim 13", "\r\n13;Heim 13");
    // Moves game 2 to the end, with a short date and time and whole-number odds, followed by an
    // empty line.
    text = ersetzen(text, "2;Heim 2;Gast 2;06.03.2021 15:30;2,10;3.40;3,6\r\n", "");
    text += "2;Heim 2;Gast 2;7.3.2021 9:05;2;3;4\r\n\r\n";
    const CsvEingabeOderFehler r = spieltagCsvLesen(text, "tipp.csv");
    ASSERT_TRUE(r) << r.fehler;
    const SpieltagEingabe& e = *r.eingabe;
    EXPECT_EQ(e.datum, "06.03.2021");
    EXPECT_EQ(e.spiele[1].heim, "FC \"Süd\"; Ost");
    EXPECT_EQ(e.spiele[1].gast, "Gast 1");
    EXPECT_EQ(e.spiele[1].anpfiff, "");
    // The odds stay as entered text; parsing them is left to the builder.
    EXPECT_EQ(e.spiele[1].quote, (Eins<std::string, 3>{"", "1.50", "4,00", "6.5"}));
    EXPECT_EQ(e.spiele[2].anpfiff, "7.3.2021 9:05");

    const SpieltagOderFehler s = spieltagAusCsv(text, "tipp.csv");
    ASSERT_TRUE(s) << s.fehler;
    // The record's tendencies come from the parsed odds, both for the edited game 1 and for the
    // untouched game 13.
    EXPECT_EQ(s.spieltag->tendenz[1], tendenzenAusQuoten({0, 1.5, 4, 6.5}));
    EXPECT_EQ(s.spieltag->tendenz[13], tendenzenAusQuoten({0, 2.1, 3.4, 3.6}));
    EXPECT_EQ(s.spieltag->team[1][1], "FC \"Süd\"; Ost");
}

TEST(SpieltagCsv, RefusalsNameLineAndColumn) {
    struct Fall {
        const char* alt;
        const char* neu;
        const char* meldung;
    };
    // clang-format off
    const Fall faelle[] = {
        {"Spieltag;06.03.2021", "Datum;06.03.2021", "Zeile 1, Spalte 1: Die erste Zeile muss"},
        {"Spieltag;06.03.2021", "Spieltag;6.3.21", "Zeile 1, Spalte 2 (Datum): \"6.3.21\" ist kein Datum"},
        {"Spieltag;06.03.2021", "Spieltag;06.03.2021;x", "Zeile 1, Spalte 3:"},
        {"Quote 0;", "Quote X;", "Zeile 2, Spalte 6: In der Kopfzeile steht hier \"Quote X\""},
        {"Anstoß;", "Anstoss;", "Zeile 2, Spalte 4:"},
        {"3;Heim 3;Gast 3;06.03.2021 15:30;2,10", "3;Heim 3;Gast 3;06.03.2021 15:30;1,00",
         "Zeile 5, Spalte 5 (Quote 1): Die Quote \"1,00\" ist nicht größer als 1."},
        {"4;Heim 4;Gast 4;06.03.2021 15:30;2,10;3.40", "4;Heim 4;Gast 4;06.03.2021 15:30;2,10;3,4,0",
         "Zeile 6, Spalte 6 (Quote 0): \"3,4,0\" ist keine Zahl."},
        {"5;Heim 5;Gast 5;06.03.2021 15:30;2,10;3.40;3,6", "5;Heim 5;Gast 5;06.03.2021 15:30;2,10;3.40",
         "Zeile 7, Spalte 7 (Quote 2): \"\" ist keine Zahl."},
        {"5;Heim 5;Gast 5;06.03.2021 15:30;2,10;3.40;3,6", "5;Heim 5;Gast 5;06.03.2021 15:30;2,10;3.40;3,6;x",
         "Zeile 7, Spalte 8:"},
        {"6;Heim 6;", "6;Heim 6 mit einem Namen über dreißig Zeichen;",
         "Zeile 8, Spalte 2 (Heim): Der Name"},
        {"6;Heim 6;Gast 6;", "6;Heim 6;Gast \xCE\xA9;", "Zeile 8, Spalte 3 (Gast):"},
        {"7;Heim 7;Gast 7;06.03.2021 15:30", "7;Heim 7;Gast 7;06.03.2021 15.30",
         "Zeile 9, Spalte 4 (Anstoß):"},
        {"8;Heim 8", "3;Heim 8", "Zeile 10, Spalte 1 (Nr): Spiel 3 steht schon in Zeile 5."},
        {"8;Heim 8", "14;Heim 8", "Zeile 10, Spalte 1 (Nr): \"14\" ist keine Spielnummer"},
        {"9;Heim 9", "\xFF;Heim 9", "Zeile 11: Die Zeile ist kein UTF-8-Text."},
        {"10;Heim 10;Gast 10;06.03.2021 15:30;2,10;3.40;3,6\n", "", "es fehlt Spiel 10."},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const std::string text = ersetzen(csv(), f.alt, f.neu);
        const CsvEingabeOderFehler r = spieltagCsvLesen(text, "tipp.csv");
        ASSERT_FALSE(r) << f.neu;
        EXPECT_NE(r.fehler.find(f.meldung), std::string::npos) << r.fehler;
        // Every refusal starts by naming the file and ends with the closing sentence.
        EXPECT_EQ(r.fehler.rfind("Die CSV-Datei \"tipp.csv\"", 0), 0u) << r.fehler;
        EXPECT_TRUE(r.fehler.ends_with("\n\nIch breche erst einmal ab.")) << r.fehler;
    }
    // Empty text, a BOM alone, and a date line without a heading are all refused.
    for (const std::string leer : {"", "\xEF\xBB\xBF", "Spieltag;06.03.2021\n"})
        EXPECT_FALSE(spieltagCsvLesen(leer, "x.csv")) << leer;
}

// Random changes to a valid file: a clean refusal, or a record that the
// program's reader takes, whose span can be computed, and that an edit
// without changes writes back unchanged.
TEST(SpieltagCsv, RandomChangesAreRefusedOrGiveAValidRecord) {
    static const std::string Zeichen = ";;,,..::\"\" \r\n0123456789-+aäÜ\xC3\xFF\x80";
    std::mt19937 z(2026);
    const std::string gut = csv("\r\n");
    int angenommen = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string text = gut;
        // Makes one to three edits per variant. Each edit replaces or inserts one character drawn
        // from a pool rich in separators, quotes, digits and line ends.
        const int aenderungen = 1 + static_cast<int>(z() % 3);
        for (int a = 0; a < aenderungen; ++a) {
            // p may equal the size, which allows an insertion at the end; a replacement needs p
            // inside the text.
            const std::size_t p = z() % (text.size() + 1);
            const char c = Zeichen[z() % Zeichen.size()];
            if (z() % 2 && p < text.size())
                text[p] = c;
            else
                text.insert(p, 1, c);
        }
        const SpieltagOderFehler r = spieltagAusCsv(text, "z.csv");
        if (!r) {
            ASSERT_EQ(r.fehler.rfind("Die CSV-Datei \"z.csv\"", 0), 0u) << r.fehler;
            ASSERT_TRUE(r.fehler.ends_with("Ich breche erst einmal ab.")) << r.fehler;
            continue;
        }
        ++angenommen;
        const auto bytes = spieltagZuBytes(*r.spieltag);
        // An accepted text must give a record that the file reader takes back, that the evaluation
        // handles, and that rebuilds to the same bytes.
        const SpieltagOderFehler gelesen = spieltagAusBytes(bytes, "z.sptag");
        ASSERT_TRUE(gelesen) << gelesen.fehler << "\n" << text;
        EXPECT_NO_THROW(
            Quotenspanne(gelesen.spieltag->tendenz, gelesen.spieltag->Rang, Ergebnisse{}));
        const SpieltagOderFehler wieder =
            spieltagBauen(eingabeAusSpieltag(*gelesen.spieltag), *gelesen.spieltag);
        ASSERT_TRUE(wieder) << wieder.fehler << "\n" << text;
        EXPECT_EQ(spieltagZuBytes(*wieder.spieltag), bytes) << text;
    }
    EXPECT_GT(angenommen, 100); // the changes do not all break the file
}
