#include "SpieltagFixtures.h"

#include "model/Binaer.h"
#include "model/Datum.h"
#include "model/Spieltag.h"
#include "model/Win1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

using namespace ombrelo;
namespace O = SpieltagOffset;

namespace {

std::vector<std::uint8_t> lies(const std::string& datei) {
    std::ifstream f(std::string(OMBRELO_TESTDATA) + "/" + datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// 1648 random bytes that still form a valid record: ranks 1..3 and result
// signs 0..2; everything else, names' length bytes, Booleans and filler
// included, is noise.
std::vector<std::uint8_t> zufallsSatz(unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> d(TSpieltagGroesse);
    for (auto& b : d)
        b = static_cast<std::uint8_t>(rng());
    for (std::size_t i = 0; i < 39; ++i)
        d[O::tendnum + i] = static_cast<std::uint8_t>(1 + d[O::tendnum + i] % 3);
    for (std::size_t i = 0; i < 13; ++i) {
        d[O::toto + i] %= 3;
        // favourite and outsider name signs, tendencies are percentages with
        // every bit of the mantissa in use
        d[O::Rang + 3 * i] = static_cast<std::uint8_t>(1 + d[O::Rang + 3 * i] % 3);
        d[O::Rang + 3 * i + 2] = static_cast<std::uint8_t>(1 + d[O::Rang + 3 * i + 2] % 3);
        for (std::size_t k = 0; k < 3; ++k)
            schreibeF64(d, O::tendenz + (3 * i + k) * 8,
                        std::uniform_real_distribution<double>(0, 100)(rng));
    }
    return d;
}

TSpieltag laden(std::span<const std::uint8_t> d) {
    auto r = spieltagAusBytes(d, "test.sptag");
    EXPECT_TRUE(r) << r.fehler;
    return r.spieltag.value_or(TSpieltag{});
}

} // namespace

TEST(SpieltagDatei, FieldsLieAtTheirOffsets) {
    TSpieltag s;
    s.datum = datumWert(2021, 3, 6);
    s.team[1][1] = "Heim";
    s.team[13][2] = "Gäste";
    s.tendenz[13][3] = 26.5;
    s.Rang[2][1] = 3;
    s.Rang39[13][3] = 7;
    s.Rang3x13[3][13] = 9;
    s.tendnum[1][2] = 1;
    s.ergebnis[13][2] = -2;
    s.toto[13] = 2;
    s.spEnde[13] = true;
    s.auslosung[13] = true;
    s.anpfiff[13] = 44261.5;
    s.liga[13] = 0x01020304;
    s.Umsatz = 1.5;
    s.Quoten[4] = 2.5;
    s.tendAnzahl[4] = -1;
    s.tzAnzahl[3] = 5;
    s.tzWechsel = -7;
    s.QFaktor = 3.25;
    for (int i = 1; i <= Spiele; ++i)
        for (int k = 1; k <= 3; ++k) {
            if (!s.tendnum[i][k]) s.tendnum[i][k] = 2;
            if (!s.Rang[i][k]) s.Rang[i][k] = static_cast<std::uint8_t>(k); // a load needs them
        }
    const auto d = spieltagZuBytes(s);
    ASSERT_EQ(d.size(), 1648u);

    EXPECT_EQ(leseF64(d, 0), 44261.0);
    EXPECT_EQ(d[8], 4);
    EXPECT_EQ(std::string(d.begin() + 9, d.begin() + 13), "Heim");
    EXPECT_EQ(d[8 + 25 * 31], 5);
    EXPECT_EQ(d[8 + 25 * 31 + 2], 0xE4); // "ä" in Windows-1252
    EXPECT_EQ(leseF64(d, 816 + 38 * 8), 26.5);
    EXPECT_EQ(d[1128 + 3], 3);
    EXPECT_EQ(d[1167 + 38], 7);
    EXPECT_EQ(d[1206 + 2 * 13 + 12], 9);
    EXPECT_EQ(d[1245 + 1], 1);
    EXPECT_EQ(leseI32(d, 1284 + 25 * 4), -2);
    EXPECT_EQ(d[1388 + 12], 2);
    EXPECT_EQ(d[1401 + 12], 1);
    EXPECT_EQ(d[1414 + 12], 1);
    EXPECT_EQ(leseF64(d, 1432 + 12 * 8), 44261.5);
    EXPECT_EQ(leseI32(d, 1536 + 12 * 4), 0x01020304);
    EXPECT_EQ(leseF64(d, 1592), 1.5);
    EXPECT_EQ(leseF64(d, 1600 + 3 * 8), 2.5);
    EXPECT_EQ(d[1635], 0xFF);
    EXPECT_EQ(d[1638], 5);
    EXPECT_EQ(d[1639], 0xF9);
    EXPECT_EQ(leseF64(d, 1640), 3.25);

    const TSpieltag z = laden(d);
    EXPECT_EQ(z.team[13][2], "Gäste");
    EXPECT_EQ(z.Rang3x13[3][13], 9);
    EXPECT_EQ(z.ergebnis[13][2], -2);
    EXPECT_TRUE(z.spEnde[13]);
    EXPECT_EQ(z.tendAnzahl[4], -1);
    EXPECT_EQ(z.tzWechsel, -7);
}

TEST(SpieltagDatei, LoadSaveIsByteIdenticalWithNoiseInEveryCarriedByte) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        const auto d = zufallsSatz(seed);
        const TSpieltag s = laden(d);
        EXPECT_EQ(spieltagZuBytes(s), d) << "seed " << seed;
        // the carried fields are read, not only passed through
        EXPECT_EQ(s.liga[7], leseI32(d, O::liga + 24));
        EXPECT_EQ(s.Rang3x13[2][1], d[O::Rang3x13 + 13]);
        // a copy without the raw bytes writes the same fields; only filler and
        // the bytes behind the names may differ
        TSpieltag ohneRoh = s;
        ohneRoh.roh.fill(0);
        const auto neu = spieltagZuBytes(ohneRoh);
        EXPECT_EQ(laden(neu).team, s.team);
        for (std::size_t off : {O::datum, O::tendenz + 100, O::anpfiff + 40, O::QFaktor})
            EXPECT_EQ(leseU64(neu, off), leseU64(d, off)) << off;
    }
}

TEST(SpieltagDatei, LongerFileLoadsFromItsFirstRecordAndSavesAsOne) {
    auto d = zufallsSatz(7);
    const auto erster = d;
    d.resize(3 * TSpieltagGroesse, 0xEE);
    const auto bytes = spieltagZuBytes(laden(d));
    EXPECT_EQ(bytes, erster);
}

TEST(SpieltagDatei, TendnumFourReadsAsThreeAndIsSavedAsThree) {
    auto d = zufallsSatz(11);
    const std::size_t off = O::tendnum + 3 + 2; // game 2, sign "2"
    d[off] = 4;
    const TSpieltag s = laden(d);
    EXPECT_EQ(s.tendnum[2][3], 3);
    EXPECT_TRUE(TendMAusSpieltag(s)[3].enthaelt(6));
    auto neu = spieltagZuBytes(s);
    EXPECT_EQ(neu[off], 3);
    neu[off] = 4;
    EXPECT_EQ(neu, d);
}

TEST(SpieltagDatei, InvalidRecordsAreRefusedWhole) {
    struct Fall {
        const char* name;
        std::size_t laenge;
        std::size_t off;
        std::uint8_t wert;
        const char* teil; // part of the message
    };
    const Fall faelle[] = {
        {"leer", 0, 0, 0, "zu kurz"},
        {"ein Byte zu kurz", 1647, 0, 0, "1647 Bytes"},
        {"Rang 0", 1648, O::tendnum, 0, "Spiel 1 hat beim Tippzeichen \"1\" den Tendenzrang 0"},
        {"Rang 5", 1648, O::tendnum + 38, 5,
         "Spiel 13 hat beim Tippzeichen \"2\" den Tendenzrang 5"},
        {"Rang 255", 1648, O::tendnum + 19, 255, "Spiel 7 hat beim Tippzeichen \"0\""},
        {"beendet ohne Zeichen", 1648, O::toto + 4, 3, "Spiel 5 ist beendet"},
    };
    for (const Fall& f : faelle) {
        auto d = zufallsSatz(21);
        d[O::spEnde + 4] = 1;
        d[f.off] = f.wert;
        d.resize(f.laenge);
        const auto r = spieltagAusBytes(d, "/tmp/06032021.sptag");
        EXPECT_FALSE(r.spieltag) << f.name;
        EXPECT_NE(r.fehler.find("\"/tmp/06032021.sptag\""), std::string::npos) << r.fehler;
        EXPECT_NE(r.fehler.find(f.teil), std::string::npos) << r.fehler;
        EXPECT_TRUE(r.fehler.ends_with("\n\nIch breche erst einmal ab.")) << r.fehler;
    }
}

// What the displays cannot take is refused at the load, for every reader
// alike: a tendency that is no percentage, a favourite or outsider rank that
// names no sign (a finished game included).
TEST(SpieltagDatei, TendenciesAndRanksTheDisplaysCannotTakeAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double tendenz;
        bool gut;
    };
    for (const Fall f : {Fall{std::nan(""), false},
                         {inf, false},
                         {-inf, false},
                         {1e308, false},
                         {-0.5, false},
                         {100.5, false},
                         {0, true},
                         {100, true}}) {
        auto d = zufallsSatz(23);
        schreibeF64(d, O::tendenz + (3 * 3 + 1) * 8, f.tendenz); // game 4, sign "0"
        const auto r = spieltagAusBytes(d, "t.sptag");
        EXPECT_EQ(bool(r), f.gut) << f.tendenz;
        if (!f.gut) {
            EXPECT_NE(r.fehler.find("Spiel 4 hat beim Tippzeichen \"0\" keine Tendenz zwischen 0 "
                                    "und 100."),
                      std::string::npos)
                << r.fehler;
        }
    }
    struct RangFall {
        std::size_t off;
        std::uint8_t wert;
        const char* teil;
    };
    for (const RangFall f :
         {RangFall{O::Rang, 0, "Spiel 1: Der Rang 1 nennt kein Tippzeichen (0)."},
          {O::Rang + 3 + 2, 4, "Spiel 2: Der Rang 3 nennt kein Tippzeichen (4)."},
          {O::Rang + 36, 255, "Spiel 13: Der Rang 1"}}) {
        auto d = zufallsSatz(24);
        d[O::spEnde + 1] = 1; // finished games need their ranks as well
        d[f.off] = f.wert;
        const auto r = spieltagAusBytes(d, "t.sptag");
        EXPECT_FALSE(r);
        EXPECT_NE(r.fehler.find("\"t.sptag\" ist ungültig: "), std::string::npos) << r.fehler;
        EXPECT_NE(r.fehler.find(f.teil), std::string::npos) << r.fehler;
    }
    auto d = zufallsSatz(25);
    d[O::Rang + 4] = 0; // rank 2 is carried, never used
    EXPECT_TRUE(spieltagAusBytes(d, "t.sptag"));
}

TEST(SpieltagDatei, ResultOfAnUnfinishedGameIsCarriedWhateverItHolds) {
    auto d = zufallsSatz(22);
    d[O::spEnde + 2] = 0;
    d[O::toto + 2] = 9;
    EXPECT_EQ(spieltagZuBytes(laden(d)), d);
}

TEST(SpieltagDatei, TeamNames) {
    auto d = zufallsSatz(31);
    const std::size_t off = O::team + 31; // game 1, away
    d[off] = 45;                          // no writer makes this; read as 30
    TSpieltag s = laden(d);
    EXPECT_EQ(spieltagZuBytes(s), d);
    EXPECT_EQ(s.team[1][2], win1252ZuUtf8(std::string(d.begin() + off + 1, d.begin() + off + 31)));

    s.team[1][2] = "Borussia Öhringsee";
    auto neu = spieltagZuBytes(s);
    EXPECT_EQ(neu[off], 18);
    EXPECT_EQ(neu[off + 10], 0xD6);
    EXPECT_EQ(neu[off + 19], 0); // the rest of a changed name is cleared
    EXPECT_EQ(laden(neu).team[1][2], "Borussia Öhringsee");

    s.team[1][2] = std::string(40, 'x');
    neu = spieltagZuBytes(s);
    EXPECT_EQ(neu[off], 30);
    EXPECT_EQ(laden(neu).team[1][2], std::string(30, 'x'));
    EXPECT_EQ(neu[off + 31], d[off + 31]); // the next name is untouched
}

TEST(SpieltagDatei, BooleanBytesOtherThanOneSurviveUntilChanged) {
    auto d = zufallsSatz(41);
    d[O::auslosung] = 0x7F;
    TSpieltag s = laden(d);
    EXPECT_TRUE(s.auslosung[1]);
    EXPECT_EQ(spieltagZuBytes(s)[O::auslosung], 0x7F);
    s.auslosung[1] = false;
    EXPECT_EQ(spieltagZuBytes(s)[O::auslosung], 0);
}

TEST(SpieltagDatei, TendMOfTheFavouritesFixture) {
    const TSpieltag s = laden(lies("favoriten.sptag"));
    const auto m = TendMAusSpieltag(s);
    EXPECT_TRUE(m[0].leer());
    EXPECT_EQ(m[1], ErgMengen[1]);
    EXPECT_EQ(m[2], ErgMengen[2]);
    EXPECT_EQ(m[3], ErgMengen[3]);
}

TEST(SpieltagDatei, CheckedInFixturesEqualTheirBuilders) {
    for (const auto& f : testdaten::SpieltagFixtures) {
        const auto datei = lies(f.datei);
        EXPECT_EQ(datei, spieltagZuBytes(f.bauen())) << f.datei;
        EXPECT_EQ(spieltagZuBytes(laden(datei)), datei) << f.datei;
    }
}

TEST(SpieltagSpeichern, TakesOverFinishedBoxesAndNonEmptyResultBoxes) {
    const auto d = lies("beendet.sptag");
    const TSpieltag alt = laden(d);
    ErgebnisEingaben e;
    for (int i = 1; i <= Spiele; ++i)
        e[i] = {std::to_string(alt.toto[i]), alt.spEnde[i]};
    e[1] = {"2", true};    // corrected sign
    e[2] = {"", false};    // emptied box: sign kept, game no longer finished
    e[9] = {" 1 ", false}; // a sign for a running game is kept too
    e[10] = {"0", true};
    const auto r = ErgebnisseUebernehmen(alt, e);
    ASSERT_TRUE(r) << r.fehler;
    const TSpieltag& neu = *r.spieltag;
    EXPECT_EQ(neu.toto[1], 2);
    EXPECT_EQ(neu.toto[2], alt.toto[2]);
    EXPECT_FALSE(neu.spEnde[2]);
    EXPECT_EQ(neu.toto[9], 1);
    EXPECT_FALSE(neu.spEnde[9]);
    EXPECT_TRUE(neu.spEnde[10]);

    // only result signs and finished flags change in the file
    const auto bytes = spieltagZuBytes(neu);
    for (std::size_t off = 0; off < d.size(); ++off) {
        if (d[off] != bytes[off]) {
            EXPECT_TRUE(off >= O::toto && off < O::auslosung) << off;
        }
    }
}

TEST(SpieltagSpeichern, ABoxThatHoldsNoSignRefusesTheSave) {
    const TSpieltag alt = laden(lies("beendet.sptag"));
    for (const char* text : {"3", "x", "12", "  ", "-1", "1a"}) {
        ErgebnisEingaben e;
        e[6] = {text, true};
        const auto r = ErgebnisseUebernehmen(alt, e);
        EXPECT_FALSE(r.spieltag) << text;
        EXPECT_NE(r.fehler.find("Spiel 6"), std::string::npos) << r.fehler;
        EXPECT_NE(r.fehler.find(std::string("\"") + text + "\""), std::string::npos) << r.fehler;
    }
}
