#include "display/Zahlformat.h"
#include "model/Zelltext.h"

#include <gtest/gtest.h>

using namespace ombrelo;

TEST(Zelltext, KeinTZ) {
    for (const char* t : {"1", "0", "2"})
        EXPECT_FALSE(KeinTZ(t)) << t;
    for (const char* t : {"", "X", "3", " 1", "1 ", "11", "x"})
        EXPECT_TRUE(KeinTZ(t)) << t;
}

TEST(Zelltext, StrInInteger) {
    EXPECT_EQ(StrInInteger("   "), 0);
    EXPECT_EQ(StrInInteger(""), 0);
    EXPECT_EQ(StrInInteger(" 12 "), 12);
    EXPECT_EQ(StrInInteger("-3"), -3);
    for (const char* t : {"x", "1,5", "12a", "99999999999"})
        EXPECT_THROW(StrInInteger(t), KonvertierFehler) << t;
}

TEST(Zahlformat, GermanSeparators) {
    struct Fall {
        long long n;
        const char* text;
    };
    for (const Fall f :
         {Fall{0, "0"}, {999, "999"}, {1000, "1.000"}, {1594323, "1.594.323"}, {-72000, "-72.000"}})
        EXPECT_EQ(formatGanz(f.n), f.text);
    EXPECT_EQ(formatDezimal(2082.3, 1), "2.082,3");
    EXPECT_EQ(formatDezimal(1, 3), "1,000");
    EXPECT_EQ(formatDezimal(0.0244, 3), "0,024");
    EXPECT_EQ(formatDezimal(12.25, 1), "12,2"); // halves of exact binary values go to even
    EXPECT_EQ(leseDezimal(" 2.082,3 "), 2082.3);
    EXPECT_FALSE(leseDezimal("abc"));
    EXPECT_FALSE(leseDezimal(""));
}

#include "model/Win1252.h"

TEST(Win1252, RoundTripOfGermanAndSpecialCharacters) {
    const std::string bytes = "M\xFC"
                              "nchen \x80 \x84"
                              "Ball\x93 \xDF";
    const std::string utf8 = win1252ZuUtf8(bytes);
    EXPECT_EQ(utf8, "München € „Ball“ ß");
    EXPECT_EQ(utf8ZuWin1252(utf8), bytes);
    EXPECT_EQ(utf8ZuWin1252("日本"), "??");
    EXPECT_EQ(utf8ZuWin1252("\xC3"), "?"); // cut-off sequence
}

TEST(Win1252, BrokenSequenceSwallowsNothing) {
    struct Fall {
        std::string_view utf8, bytes;
    };
    // clang-format off
    for (const Fall& f : {
             Fall{"1\xE0\r\n", "1?\r\n"},        // lead byte before the line break
             Fall{"\xC3\r", "?\r"},               // was read as one letter
             Fall{"\xF5\x80 1\n", "?? 1\n"},       // lead cut short, then a stray continuation byte
             Fall{"\xF0\x9F\x98", "???"},          // four-byte lead, cut off
             Fall{"\xC0\x80x", "??x"},             // overlong NUL
             Fall{"\xE2\x82\xAC\xC3\xA4", "\x80\xE4"}, // well-formed stays
         }) {
        // clang-format on
        EXPECT_EQ(utf8ZuWin1252(f.utf8), f.bytes) << f.utf8;
    }
}

TEST(Explode, Pieces) {
    struct Fall {
        const char* sep;
        const char* text;
        int limit;
        std::vector<std::string> teile;
    };
    for (const Fall& f : {
             Fall{",", "a,b,,c", 0, {"a", "b", "", "c"}}, Fall{",", "a,b,,c", 2, {"a", "b,,c"}},
             Fall{",", "a,b,,c", 1, {"a,b,,c"}}, Fall{",", "a,b,,c", 9, {"a", "b", "", "c"}},
             Fall{",", "a,", 0, {"a"}}, Fall{",", "a,,", 0, {"a", ""}},
             Fall{",", ",a", 0, {"", "a"}}, Fall{",", ",", 0, {""}}, Fall{",", "abc", 0, {"abc"}},
             Fall{"", "a,b", 0, {"a,b"}}, Fall{",", "", 0, {}}, Fall{",", "a,b", -1, {}},
             Fall{"::", "a::b:c::", 0, {"a", "b:c"}},
             Fall{"x", "aXb", 0, {"aXb"}}, // case-sensitive
         })
        EXPECT_EQ(Explode(f.sep, f.text, f.limit), f.teile) << f.text << " / " << f.limit;
}
