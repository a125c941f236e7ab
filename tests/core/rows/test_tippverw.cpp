#include "rows/Tippverw.h"

#include <gtest/gtest.h>

#include <random>

using namespace ombrelo;

namespace {

// row texts of the cases
const std::string B1 = "1 0 2 1 0 2 1 0 2 1 0 2 1";
const std::string B2 = "1 1 1 1 1 1 1 1 1 1 1 1 1";
const std::string B3 = "2 2 2 2 2 2 2 2 2 2 2 2 2";
const std::string K1 = "1,0,2,1,0,2,1,0,2,1,0,2,1";
const std::string K3 = "2,2,2,2,2,2,2,2,2,2,2,2,2";
const std::string S1 = "1;0;2;1;0;2;1;0;2;1;0;2;1";
const std::string S3 = "2;2;2;2;2;2;2;2;2;2;2;2;2";
const std::string A1 = "1021021021021";
const std::string A2 = "1111111111111";
const std::string A3 = "2222222222222";
const std::string AX = "1X21X21X21X21";
const std::string Ax = "1x21x21x21x21";

std::string zeilen(std::initializer_list<std::string> z) {
    std::string r;
    for (auto it = z.begin(); it != z.end(); ++it)
        r += (it == z.begin() ? "" : "\n") + *it;
    return r;
}

} // namespace

TEST(NeuStringReplace, ReplacesEveryMatchFromTheLeft) {
    struct Fall {
        std::string text, alt, neu, erwartet;
    };
    // clang-format off
    const Fall faelle[] = {
        {"1,0,2", ",", " ", "1 0 2"},
        {"aaa", "aa", "b", "ba"},          // matches do not overlap
        {",a,", ",", ";;", ";;a;;"},       // at both ends, longer replacement
        {"1 0 2", " ", "", "102"},         // empty new text removes
        {"xX", "x", "0", "0X"},            // case-sensitive
        {"abc", "", "z", "abc"},           // empty old text: unchanged
        {"", "a", "b", ""},
        {"a;b", ";", ";", "a;b"},
        {"abc", "d", "e", "abc"},
    };
    // clang-format on
    for (const Fall& f : faelle)
        EXPECT_EQ(NeuStringReplace(f.text, f.alt, f.neu), f.erwartet) << f.text << " " << f.alt;
}

TEST(Feld, CountsLinesAsTheRowLabelDoes) {
    // clang-format off
    const std::pair<std::string, int> faelle[] = {
        {"", 0}, {"a", 1}, {"a\n", 1}, {"\n", 1}, {"a\n\nb", 3}, {"a\r\nb\rc", 3}, {"a\n\n", 2},
    };
    // clang-format on
    for (const auto& [text, n] : faelle)
        EXPECT_EQ(zeilenAnzahl(text), n) << testing::PrintToString(text);
}

TEST(Feld, SeparatorComesFromTheTrimmedFirstLine) {
    // clang-format off
    const std::pair<std::string, int> faelle[] = {
        {B1, 1}, {S1, 2}, {"1\t0\t2", 3}, {K1, 4}, {A1, 0}, {"", 0},
        {"1;0 2", 1},                 // blank before ";"
        {"1,0;2", 2},                 // ";" before ","
        {"  " + A1 + "  ", 0},        // blanks around the line do not count
        {A1 + "\n" + B1, 0},          // only the first line decides
        {"\n" + B1, 0},
    };
    // clang-format on
    for (const auto& [text, t] : faelle)
        EXPECT_EQ(feldTrenner(text), t) << testing::PrintToString(text);
}

TEST(Lesen, FileTextShowsSignsSeparatedByBlanks) {
    // clang-format off
    const std::pair<std::string, std::string> faelle[] = {
        {"1,0,2\r\n2,2,2\r\n", "1 0 2\n2 2 2"},
        {"1;0;2\r\n", "1 0 2"},
        {"1\t0,2\r2;2\n", "1 0 2\n2 2"},
        {"\xEF\xBB\xBF" "1,0\r\n", "1 0"},   // UTF-8 byte-order mark dropped
        {"\xE4,1\r\n", "\xC3\xA4 1"},        // Windows-1252 "ä"
        {"a\r\n\r\nb", "a\n\nb"},            // empty lines stay
        {"", ""},
    };
    // clang-format on
    for (const auto& [bytes, feld] : faelle)
        EXPECT_EQ(dateiAlsFeldText(bytes), feld) << testing::PrintToString(bytes);
}

TEST(Lesen, AppendingPutsOneLineBreakBetweenOldAndNew) {
    // clang-format off
    const std::tuple<std::string, std::string, std::string> faelle[] = {
        {"", A1, A1},
        {A1, A2, A1 + "\n" + A2},             // two rows never share a line
        {A1 + "\n", A2, A1 + "\n" + A2},      // no second break
        {A1, "", A1},
    };
    // clang-format on
    for (const auto& [alt, neu, erwartet] : faelle) {
        EXPECT_EQ(anhaengen(alt, neu), erwartet);
        EXPECT_EQ(zeilenAnzahl(anhaengen(alt, neu)), zeilenAnzahl(alt) + zeilenAnzahl(neu));
    }
}

TEST(Doppelte, EarlierLinesWinAndTheTrimmedLaterLineIsCompared) {
    struct Fall {
        const char* name;
        std::string text, erwartet;
        int geloescht;
    };
    // clang-format off
    const Fall faelle[] = {
        {"ABAAB", "A\nB\nA\nA\nB", "A\nB", 3},
        {"one", "A\nB\nA", "A\nB", 1},
        {"none", "A\nB", "A\nB", 0},
        {"later blank trimmed", "A\nA ", "A", 1},
        {"earlier blank kept", "A \nA", "A \nA", 0},
        {"leading blanks on both", " A\n A", " A\n A", 0},
        {"empty lines removed, not counted", "A\n\n  \nB\n\t\n", "A\nB", 0},
        {"order kept", "C\nA\nC\nB\nA", "C\nA\nB", 2},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const DoppelteErgebnis e = doppelteLoeschen(f.text);
        EXPECT_EQ(e.text, f.erwartet) << f.name;
        EXPECT_EQ(e.geloescht, f.geloescht) << f.name;
    }
    EXPECT_EQ(doppelteMeldung(0), "Es gibt keine doppelten Tippreihen.");
    EXPECT_EQ(doppelteMeldung(1), "Eine doppelte Tippreihe wurde gelöscht.");
    EXPECT_EQ(doppelteMeldung(3), "3 doppelte Tippreihen wurden gelöscht.");
    EXPECT_EQ(leeresFeldMeldung(), "Im Textfeld fehlen Tippreihen.\n\nIch breche erst einmal ab.");
}

TEST(Fusion, EmptyFieldsAreRefused) {
    EXPECT_EQ(fusionLeerMeldung("", ""), "Im linken und im rechten Textfeld fehlen Tippreihen."
                                         "\n\nIch breche erst einmal ab.");
    EXPECT_EQ(fusionLeerMeldung("", "A"),
              "Im linken Textfeld fehlen Tippreihen.\n\nIch breche erst einmal ab.");
    EXPECT_EQ(fusionLeerMeldung("A", ""),
              "Im rechten Textfeld fehlen Tippreihen.\n\nIch breche erst einmal ab.");
    EXPECT_EQ(fusionLeerMeldung("A", "B"), std::nullopt);
    // a field of blanks is not empty here; the merge finds no rows in it
    EXPECT_EQ(fusionLeerMeldung("  ", "B"), std::nullopt);
}

namespace {

struct FusionFall {
    const char* name;
    std::string links, rechts, mitte;
    int doppelt;
    friend void PrintTo(const FusionFall& f, std::ostream* os) { *os << f.name; }
};

class Fusion : public testing::TestWithParam<FusionFall> {};

} // namespace

TEST_P(Fusion, GivesTheMiddleAndTheDuplicateCount) {
    const FusionFall& f = GetParam();
    for (const FusionErgebnis& e :
         {zusammenfuehren(f.links, f.rechts), woertlich::zusammenfuehren(f.links, f.rechts)}) {
        EXPECT_EQ(e.mitte, f.mitte);
        EXPECT_EQ(e.doppelt, f.doppelt);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Fusion,
    testing::Values(
        FusionFall{"RightCommasBecomeBlanks", zeilen({B1, B2}), zeilen({K1, K3}),
                   zeilen({B1, B2, B3}), 1},
        FusionFall{"RightSemicolonsRemovedForAdjacentLeft", A1, zeilen({S1, S3}),
                   zeilen({A1, A3}), 1},
        FusionFall{"RightBlanksRemovedForAdjacentLeft", A1, B1, A1, 1},
        FusionFall{"AdjacentRightStaysForBlankLeft", B1, A1, zeilen({B1, A1}), 0},
        FusionFall{"XOnlyLeftBecomesZero", zeilen({AX, A2}), A1, zeilen({A1, A2}), 1},
        FusionFall{"xOnlyRightBecomesZero", A1, zeilen({Ax, A3}), zeilen({A1, A3}), 1},
        FusionFall{"XOnBothSidesStays", AX, zeilen({AX, A1}), zeilen({AX, A1}), 1},
        FusionFall{"XLeftAndxRightBothZero", AX, Ax, A1, 1},
        FusionFall{"RightRepeatAppendedTwice", A1, zeilen({A2, A2}), zeilen({A1, A2, A2}), 0},
        FusionFall{"LeftRepeatsStay", zeilen({A1, A1}), A1, zeilen({A1, A1}), 1},
        FusionFall{"EmptyLinesGo", zeilen({A1, "", "  ", A2, ""}), zeilen({"", A3}),
                   zeilen({A1, A2, A3}), 0},
        FusionFall{"LeftOnlyBlankLines", "  \n", A3, A3, 0},
        FusionFall{"TrailingBlankLeft", A1 + " ", A1, zeilen({A1 + " ", A1}), 0},
        FusionFall{"TrailingBlankRight", A1, A1 + " ", zeilen({A1, A1 + " "}), 0}));
// clang-format on

TEST(Fusion, EmptyLinesLeaveBothFields) {
    const FusionErgebnis e = zusammenfuehren(zeilen({A1, "", A2, " "}), zeilen({"", A3, ""}));
    EXPECT_EQ(e.links, zeilen({A1, A2}));
    EXPECT_EQ(e.rechts, A3);
}

namespace {

class Auflisten : public testing::TestWithParam<FusionFall> {};

} // namespace

TEST_P(Auflisten, ListsRightRowsFoundOnTheLeft) {
    const FusionFall& f = GetParam();
    for (const FusionErgebnis& e : {gemeinsameAuflisten(f.links, f.rechts),
                                    woertlich::gemeinsameAuflisten(f.links, f.rechts)}) {
        EXPECT_EQ(e.mitte, f.mitte);
        EXPECT_EQ(e.doppelt, f.doppelt);
        EXPECT_EQ(e.links, f.links);
        EXPECT_EQ(e.rechts, f.rechts);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Auflisten,
    testing::Values(
        FusionFall{"InTheRightLayout", zeilen({B1, B2}), zeilen({K1, K3}), K1, 1},
        FusionFall{"SemicolonsAgainstAdjacent", A1, zeilen({S3, S1}), S1, 1},
        FusionFall{"NoneInCommon", A1, A2, "", 0},
        FusionFall{"RightRepeatListedTwice", A1, zeilen({A1, A2, A1}), zeilen({A1, A1}), 2},
        FusionFall{"NoLetterConversion", AX, A1, "", 0},
        FusionFall{"TrailingBlankDiffers", A1 + " ", A1, "", 0}));
// clang-format on

namespace {

struct SpeicherFall {
    const char* name;
    std::string feld;
    SpeicherFormat format;
    std::string bytes;
    std::optional<int> fehlerZeile;
    friend void PrintTo(const SpeicherFall& f, std::ostream* os) { *os << f.name; }
};

class Speichern : public testing::TestWithParam<SpeicherFall> {};

} // namespace

TEST_P(Speichern, ConvertsTheLayout) {
    const SpeicherFall& f = GetParam();
    const SpeicherErgebnis e = speicherText(f.feld, f.format);
    EXPECT_EQ(e.bytes, f.bytes);
    EXPECT_EQ(e.fehlerZeile, f.fehlerZeile);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, Speichern,
    testing::Values(
        SpeicherFall{"BlanksAsCsv", zeilen({B1, B3}), SpeicherFormat::Csv,
                     S1 + "\r\n" + S3 + "\r\n", std::nullopt},
        SpeicherFall{"BlanksAsText", B1, SpeicherFormat::Text, K1 + "\r\n", std::nullopt},
        SpeicherFall{"AdjacentAsText", zeilen({A1, A3}), SpeicherFormat::Text,
                     K1 + "\r\n" + K3 + "\r\n", std::nullopt},
        SpeicherFall{"SemicolonsAsText", S1, SpeicherFormat::Text, K1 + "\r\n", std::nullopt},
        SpeicherFall{"TwelveSignsStop", zeilen({A1, "102102102102", A3}), SpeicherFormat::Text,
                     "", 2},
        SpeicherFall{"AdjacentLineAmongBlankRows", zeilen({B1, A3}), SpeicherFormat::Csv,
                     S1 + "\r\n" + S3 + "\r\n", std::nullopt},
        SpeicherFall{"OtherSeparatorWithoutTheDetectedOne", zeilen({B1, S3}),
                     SpeicherFormat::Text, "", 2},
        SpeicherFall{"OtherSeparatorsStayBesideTheDetected", "1 0;2", SpeicherFormat::Text,
                     "1,0;2\r\n", std::nullopt},
        SpeicherFall{"LinesTrimmedAndEmptyOnesGone", "\n  " + B1 + "  \n\n" + B3 + "\n",
                     SpeicherFormat::Text, K1 + "\r\n" + K3 + "\r\n", std::nullopt},
        SpeicherFall{"LineNumberCountsAfterEmptyLinesGo", "\n\n" + A1 + "\n\n123",
                     SpeicherFormat::Text, "", 2},
        SpeicherFall{"CharactersNotBytes", "\xC3\xA4" "102102102102", SpeicherFormat::Csv,
                     "\xE4;1;0;2;1;0;2;1;0;2;1;0;2\r\n", std::nullopt},
        SpeicherFall{"OnlyBlanks", "  \n\t", SpeicherFormat::Text, "", std::nullopt}));
// clang-format on

TEST(Speichern, TheFieldIsTrimmed) {
    EXPECT_EQ(speicherText(" " + B1 + " \n\n" + A3, SpeicherFormat::Text).feld, B1 + "\n" + A3);
    EXPECT_EQ(zeileOhneTippzeichenMeldung(7),
              "Ich kann in Zeile 7 keine 13 Tippzeichen ausmachen.\n\nIch breche erst einmal ab.");
    EXPECT_EQ(nichtsZuSpeichernMeldung(),
              "Es gibt nichts zu speichern.\n\nIch breche erst einmal ab.");
}

TEST(Filter, HandsOverRowsOrNamesTheLine) {
    struct Fall {
        const char* name;
        std::string mitte;
        std::vector<std::string> reihen;
        std::optional<int> fehlerZeile;
    };
    // clang-format off
    const Fall faelle[] = {
        {"blanks", zeilen({B1, B3}), {A1, A3}, std::nullopt},
        {"adjacent signs split", zeilen({A1, A2}), {A1, A2}, std::nullopt},
        {"semicolons", zeilen({S1, S3}), {A1, A3}, std::nullopt},
        {"commas", K1, {A1}, std::nullopt},
        {"empty lines skipped", zeilen({"", B1, "  ", B3, ""}), {A1, A3}, std::nullopt},
        {"line counted in the field", zeilen({A1, "", "102102102102"}), {}, 3},
        {"draw letter", zeilen({A1, AX}), {}, 2},
        {"fourteen fields", B1 + " 2", {}, 1},
        {"field of two signs", "10 2 1 0 2 1 0 2 1 0 2 1 0", {}, 1},
        {"empty", "", {}, std::nullopt},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const FilterUebergabe u = filterUebergabe(f.mitte);
        std::vector<std::string> texte;
        for (const Tippreihe& r : u.reihen)
            texte.push_back(reihenText(r));
        EXPECT_EQ(texte, f.reihen) << f.name;
        EXPECT_EQ(u.fehlerZeile, f.fehlerZeile) << f.name;
        // the clipboard keeps the text with commas for blanks, refused or not
        EXPECT_EQ(u.zwischenablage, NeuStringReplace(f.mitte, " ", ",")) << f.name;
    }
}

namespace {

// Random fields of short lines over a small alphabet with blanks, separators
// and both draw letters, so that repeats, trimmed matches and letter
// conversions are frequent.
std::string zufallsFeld(std::mt19937& g) {
    static constexpr std::string_view Zeichen = "10Xx ;,";
    std::uniform_int_distribution<int> zeilenZahl(0, 12), laenge(0, 4),
        zeichen(0, static_cast<int>(Zeichen.size()) - 1), ende(0, 3);
    std::string r;
    const int n = zeilenZahl(g);
    for (int i = 0; i < n; ++i) {
        if (i > 0) r += '\n';
        const int l = laenge(g);
        for (int k = 0; k < l; ++k)
            r += Zeichen[static_cast<std::size_t>(zeichen(g))];
    }
    if (ende(g) == 0) r += '\n';
    return r;
}

} // namespace

TEST(Hashing, AgreesWithThePlainComparisons) {
    std::mt19937 g(20261212);
    for (int lauf = 0; lauf < 3000; ++lauf) {
        const std::string links = zufallsFeld(g);
        const std::string rechts = zufallsFeld(g);
        const DoppelteErgebnis d = doppelteLoeschen(links);
        const DoppelteErgebnis dw = woertlich::doppelteLoeschen(links);
        ASSERT_EQ(d.text, dw.text) << testing::PrintToString(links);
        ASSERT_EQ(d.geloescht, dw.geloescht) << testing::PrintToString(links);
        for (const auto& [schnell, wort] :
             {std::pair{zusammenfuehren(links, rechts), woertlich::zusammenfuehren(links, rechts)},
              std::pair{gemeinsameAuflisten(links, rechts),
                        woertlich::gemeinsameAuflisten(links, rechts)}}) {
            ASSERT_EQ(schnell.mitte, wort.mitte)
                << testing::PrintToString(links) << " | " << testing::PrintToString(rechts);
            ASSERT_EQ(schnell.doppelt, wort.doppelt);
            ASSERT_EQ(schnell.links, wort.links);
            ASSERT_EQ(schnell.rechts, wort.rechts);
        }
    }
}
