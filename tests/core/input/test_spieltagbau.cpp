/*
 * Checks how a matchday record is built from user input: tendencies come from odds, ranks from
 * tendencies, and result signs from goals or a lot; it also checks which fields are refused and
 * how decimals are read. Input goes through spieltagBauen, is written with spieltagZuBytes and is
 * read back with spieltagAusBytes, so most checks cover the whole path to the file and back.
 * Building on a base record read from a fixture must keep every byte the input does not touch. The
 * round-trip test and the noise test verify this byte by byte.
 */
#include "SpieltagFixtures.h"

#include "display/SpieltagText.h"
#include "display/Zahlformat.h"
#include "evaluate/Quotenfaktor.h"
#include "input/SpieltagBau.h"
#include "model/Datum.h"
#include "model/Spieltag.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

using namespace ombrelo;
namespace O = SpieltagOffset;

namespace {

// Reads a file from the test data folder whole, as raw bytes; if the file cannot be opened, the
// vector comes back empty.
std::vector<std::uint8_t> lies(const std::string& datei) {
    std::ifstream f(std::string(OMBRELO_TESTDATA) + "/" + datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Decodes the bytes with the program's reader. A refusal fails the test with its message, and a
// default record is returned so that the calling test can still run its own checks.
TSpieltag aus(const std::vector<std::uint8_t>& d) {
    auto r = spieltagAusBytes(d, "test.sptag");
    EXPECT_TRUE(r) << r.fehler;
    return r.spieltag.value_or(TSpieltag{});
}

// a complete new matchday: odds 1,50/4,00/6,50 on game 1, others varied
SpieltagEingabe neueEingabe() {
    SpieltagEingabe e;
    e.datum = "06.03.2021";
    for (int i = 1; i <= Spiele; ++i) {
        SpielEingabe& g = e.spiele[i];
        g.heim = "Heim " + std::to_string(i);
        g.gast = "Gast " + std::to_string(i);
        // Games 1 to 6 kick off on Saturday and games 7 to 13 on Sunday. The Sunday text has no
        // leading zeros, so the builder must accept both date forms.
        g.anpfiff = i < 7 ? "06.03.2021 15:30" : "7.3.2021 18:30";
        // Slot 0 stays empty because the arrays count signs from 1. The three odds mix a comma, a
        // point and a single decimal place.
        g.quote = {"", "2,10", "3.40", "3,6"};
    }
    e.spiele[1].quote = {"", "1,50", "4,00", "6,50"};
    return e;
}

// Builds a record from input on top of basis, which supplies whatever the input does not hold; the
// default empty basis stands for a new matchday. A refusal fails the test and yields a default
// record.
TSpieltag gebaut(const SpieltagEingabe& e, const TSpieltag& basis = TSpieltag{}) {
    auto r = spieltagBauen(e, basis);
    EXPECT_TRUE(r) << r.fehler;
    return r.spieltag.value_or(TSpieltag{});
}

} // namespace

TEST(SpieltagBau, OddsGiveTendenciesWithoutTheMargin) {
    // Tendencies are the inverse odds scaled to sum 100. 1/1.5, 1/4 and 1/6.5 add up to about
    // 1.0705, and 0.6667 / 1.0705 gives 62.275 for "1", so the bookmaker's margin of about 7
    // percent drops out.
    const Eins<double, 3> t = tendenzenAusQuoten({0, 1.50, 4.00, 6.50});
    EXPECT_EQ(t[1], 62.27544910179641);
    EXPECT_EQ(t[2], 23.353293413173652);
    EXPECT_EQ(t[3], 14.371257485029943);
    // formatDezimal rounds to one place and shows a decimal comma: 23.353 becomes "23,4" and
    // 14.371 becomes "14,4".
    EXPECT_EQ(formatDezimal(t[1], 1), "62,3");
    EXPECT_EQ(formatDezimal(t[2], 1), "23,4");
    EXPECT_EQ(formatDezimal(t[3], 1), "14,4");
    // The tendencies are already descending, so "1" is rank 1, "0" rank 2 and "2" rank 3, and
    // tendnum and Rang come out equal.
    const Raenge3 r = raengeAusTendenzen(t);
    EXPECT_EQ(r.tendnum, (Eins<std::uint8_t, 3>{0, 1, 2, 3}));
    EXPECT_EQ(r.Rang, (Eins<std::uint8_t, 3>{0, 1, 2, 3}));
}

TEST(SpieltagBau, RanksFollowTheTendenciesTiesInSignOrder) {
    struct Fall {
        Eins<double, 3> tendenz;
        Eins<std::uint8_t, 3> tendnum; // rank of "1", "0", "2"
    };
    // clang-format off
    const Fall faelle[] = {
        {{0, 20, 30, 50}, {0, 3, 2, 1}},
        {{0, 40, 20, 40}, {0, 1, 3, 2}},   // "1" before "2"
        {{0, 10, 45, 45}, {0, 3, 1, 2}},   // "0" before "2"
        {{0, 50, 25, 25}, {0, 1, 2, 3}},
        {{0, 0, 100, 0}, {0, 2, 1, 3}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // In {20, 30, 50}, "2" leads, then "0", then "1", so tendnum, which holds the rank of each
        // sign, is {3, 2, 1}. In {0, 100, 0}, the tied "1" and "2" keep sign order and get ranks 2
        // and 3.
        const Raenge3 r = raengeAusTendenzen(f.tendenz);
        EXPECT_EQ(r.tendnum, f.tendnum) << f.tendenz[1] << "/" << f.tendenz[2];
        // Rang maps each rank to its sign, so looking up the rank of sign k must lead back to k.
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(r.Rang[r.tendnum[k]], k); // the reader's inverse
    }
    // equal odds: equal tendencies, ranked "1", "0", "2"
    const Raenge3 gleich = raengeAusTendenzen(tendenzenAusQuoten({0, 3.1, 3.1, 3.1}));
    // Equal odds give three equal tendencies, and the tie falls back to sign order.
    EXPECT_EQ(gleich.tendnum, (Eins<std::uint8_t, 3>{0, 1, 2, 3}));
    EXPECT_EQ(gleich.Rang, (Eins<std::uint8_t, 3>{0, 1, 2, 3}));
}

TEST(SpieltagBau, NewRecordReadsBackWithCarriedFieldsZero) {
    SpieltagEingabe e = neueEingabe();
    // Game 2 has no odds but explicit tendencies. They are stored as entered, so "30,5" reads back
    // as 30.5, and then ranked: "2" leads with 49.5, so tendnum is {3, 2, 1}.
    e.spiele[2].quote = {};
    e.spiele[2].tendenz = {"", "20", "30,5", "49.5"};
    // A name with an umlaut and a euro sign, both within the record's character set, must read
    // back unchanged.
    e.spiele[3].heim = "Fortuna Öhringsee €";
    // An empty kick-off is allowed and is stored as 0.0.
    e.spiele[4].anpfiff = "";
    const auto bytes = spieltagZuBytes(gebaut(e));
    // The writer always produces exactly one record's size.
    ASSERT_EQ(bytes.size(), TSpieltagGroesse);
    const TSpieltag s = aus(bytes);

    EXPECT_EQ(s.datum, datumWert(2021, 3, 6));
    // The span text is derived from the Saturday date alone.
    EXPECT_EQ(SpieltagSpanne(s.datum), "6./7.3.2021");
    EXPECT_EQ(s.team[3][1], "Fortuna Öhringsee €");
    EXPECT_EQ(s.team[13][2], "Gast 13");
    EXPECT_EQ(anpfiffText(s.anpfiff[1]), "Sa 15:30");
    EXPECT_EQ(anpfiffText(s.anpfiff[7]), "So 18:30");
    EXPECT_EQ(s.anpfiff[4], 0.0);
    EXPECT_EQ(s.tendenz[1][1], 62.27544910179641);
    EXPECT_EQ(s.tendenz[2][2], 30.5);
    EXPECT_EQ(s.tendnum[2], (Eins<std::uint8_t, 3>{0, 3, 2, 1}));
    EXPECT_EQ(s.Rang[2], (Eins<std::uint8_t, 3>{0, 3, 2, 1}));
    // A new record has no finished games and no result signs.
    for (int i = 1; i <= Spiele; ++i) {
        EXPECT_FALSE(s.spEnde[i]);
        EXPECT_EQ(s.toto[i], 0);
    }
    // everything the program only carries, and the filler, is zero
    const std::pair<std::size_t, std::size_t> null[] = {
        {814, 816}, {O::Rang39, O::tendnum}, {1427, 1432}, {O::liga, 1648}};
    // These byte ranges hold only carried fields and filler, and a new record fills them with
    // zeros.
    for (auto [von, bis] : null)
        for (std::size_t b = von; b < bis; ++b)
            EXPECT_EQ(bytes[b], 0) << "byte " << b;
}

TEST(SpieltagBau, ResultSignFollowsTheGoalsUnlessDrawnByLot) {
    struct Fall {
        bool beendet, gelost;
        const char* tore;
        const char* zeichen;
        int heim, gast, toto;
    };
    // clang-format off
    const Fall faelle[] = {
        {true,  false, "2:1",    "",  2, 1, 1},
        {true,  false, " 0 : 0", "",  0, 0, 0},
        {true,  false, "1:3",    "1", 1, 3, 2}, // an entered sign counts only for a lot
        {true,  true,  "",       "2", 0, 0, 2},
        {true,  true,  "1:1",    "x", 1, 1, 0},
        {false, true,  "",       "",  0, 0, 0},
        {false, false, "99:0",   "",  99, 0, 1}, // a running game may hold its score
    };
    // clang-format on
    for (const Fall& f : faelle) {
        // Each case edits game 5 of an otherwise valid matchday. The sign follows the goals (1 for
        // home, 0 for draw, 2 for away), so 1:3 gives 2 even with "1" entered. Only a lot takes
        // the entered sign, with "x" as a draw and missing goals read as 0:0.
        SpieltagEingabe e = neueEingabe();
        SpielEingabe& g = e.spiele[5];
        g.beendet = f.beendet;
        g.gelost = f.gelost;
        g.tore = f.tore;
        g.zeichen = f.zeichen;
        const TSpieltag s = aus(spieltagZuBytes(gebaut(e)));
        EXPECT_EQ(s.spEnde[5], f.beendet) << f.tore;
        EXPECT_EQ(s.auslosung[5], f.gelost) << f.tore;
        EXPECT_EQ(s.ergebnis[5][1], f.heim) << f.tore;
        EXPECT_EQ(s.ergebnis[5][2], f.gast) << f.tore;
        EXPECT_EQ(s.toto[5], f.toto) << f.tore;
    }
}

TEST(SpieltagBau, RefusalsNameGameAndField) {
    struct Fall {
        const char* name;
        std::function<void(SpieltagEingabe&)> aendern;
        const char* meldung;
    };
    // Each case changes one field of a valid input, and the refusal must contain the expected
    // text, which names the game and the field.
    const Fall faelle[] = {
        {"no date", [](SpieltagEingabe& e) { e.datum = ""; }, "Datum: \"\" ist kein Datum"},
        {"31 February", [](SpieltagEingabe& e) { e.datum = "31.02.2021"; }, "Datum:"},
        {"name of 31", [](SpieltagEingabe& e) { e.spiele[4].heim = std::string(31, 'a'); },
         "Spiel 4, Heim: Der Name \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\" ist länger als 30"},
        {"30 umlauts fit",
         [](SpieltagEingabe& e) {
             // Thirty umlauts are sixty UTF-8 bytes but thirty characters, so this name passes the
             // limit of 30 that 31 plain letters exceed.
             e.spiele[4].heim.clear();
             for (int n = 0; n < 30; ++n)
                 e.spiele[4].heim += "ä";
         },
         ""},
        {"not in cp1252", [](SpieltagEingabe& e) { e.spiele[6].gast = "Ωmega"; },
         "Spiel 6, Gast: Der Name \"Ωmega\" enthält Zeichen"},
        {"odds 1", [](SpieltagEingabe& e) { e.spiele[2].quote[2] = "1,0"; },
         "Spiel 2, Quote 0: Die Quote \"1,0\" ist nicht größer als 1."},
        {"odds below 1", [](SpieltagEingabe& e) { e.spiele[2].quote[3] = "0.5"; },
         "Spiel 2, Quote 2:"},
        {"odds no number", [](SpieltagEingabe& e) { e.spiele[13].quote[1] = "zwei"; },
         "Spiel 13, Quote 1: \"zwei\" ist keine Zahl."},
        {"odds missing", [](SpieltagEingabe& e) { e.spiele[13].quote[3] = ""; },
         "Spiel 13, Quote 2: \"\" ist keine Zahl."},
        {"odds thousands", [](SpieltagEingabe& e) { e.spiele[1].quote[1] = "1.000,5"; },
         "Spiel 1, Quote 1:"},
        {"negative tendency",
         [](SpieltagEingabe& e) {
             e.spiele[3].quote = {};
             e.spiele[3].tendenz = {"", "50", "-1", "51"};
         },
         "Spiel 3, Tendenz 0: Die Tendenz \"-1\" ist negativ."},
        {"tendencies 0",
         [](SpieltagEingabe& e) {
             // Tendencies that sum to 0 cannot be scaled, so they are refused even though none of
             // them is negative.
             e.spiele[3].quote = {};
             e.spiele[3].tendenz = {"", "0", "0,0", "0"};
         },
         "Spiel 3, Tendenzen: Die drei Tendenzen ergeben zusammen 0."},
        {"neither odds nor tendencies", [](SpieltagEingabe& e) { e.spiele[8].quote = {}; },
         "Spiel 8, Tendenz 1: \"\" ist keine Zahl"},
        {"kick-off", [](SpieltagEingabe& e) { e.spiele[9].anpfiff = "06.03.2021 24:00"; },
         "Spiel 9, Anstoß: \"06.03.2021 24:00\" ist kein Anstoß"},
        {"kick-off without time", [](SpieltagEingabe& e) { e.spiele[9].anpfiff = "06.03.2021"; },
         "Spiel 9, Anstoß:"},
        {"goals 100",
         [](SpieltagEingabe& e) {
             // Goals above 99 are refused as out of range, whereas the minus sign in "-1:1" makes
             // the text no result at all.
             e.spiele[7].beendet = true;
             e.spiele[7].tore = "100:1";
         },
         "Spiel 7, Tore: Die Tore \"100:1\" liegen nicht zwischen 0 und 99."},
        {"goals negative", [](SpieltagEingabe& e) { e.spiele[7].tore = "-1:1"; },
         "Spiel 7, Tore: \"-1:1\" ist kein Ergebnis wie 2:1."},
        {"goals no pair", [](SpieltagEingabe& e) { e.spiele[7].tore = "2"; }, "Spiel 7, Tore:"},
        {"finished without goals", [](SpieltagEingabe& e) { e.spiele[10].beendet = true; },
         "Spiel 10, Tore: Das Spiel ist beendet, aber es fehlen die Tore."},
        {"lot without sign",
         [](SpieltagEingabe& e) {
             // The game is finished and drawn by lot with no sign entered, and the goals give no
             // sign for a lot.
             e.spiele[11].beendet = true;
             e.spiele[11].gelost = true;
         },
         "Spiel 11, Ergebnis: Das Spiel ist gelost und beendet"},
        {"lot with a bad sign",
         [](SpieltagEingabe& e) {
             e.spiele[11].gelost = true;
             e.spiele[11].zeichen = "3";
         },
         "Spiel 11, Ergebnis: \"3\" ist kein Tippzeichen"},
    };
    for (const Fall& f : faelle) {
        SpieltagEingabe e = neueEingabe();
        f.aendern(e);
        const SpieltagOderFehler r = spieltagBauen(e);
        // An empty expected text marks a change that must be accepted.
        if (*f.meldung == '\0') {
            EXPECT_TRUE(r) << f.name << ": " << r.fehler;
            continue;
        }
        ASSERT_FALSE(r) << f.name;
        // Fields are labelled by sign, so odds slot 2 is reported as "Quote 0" and slot 3 as
        // "Quote 2".
        EXPECT_NE(r.fehler.find(f.meldung), std::string::npos) << f.name << ": " << r.fehler;
        // Every refusal ends with the same closing sentence that the file and CSV messages use.
        EXPECT_TRUE(r.fehler.ends_with("\n\nIch breche erst einmal ab.")) << f.name;
    }
}

// dezimalLesen takes one comma or one point as the decimal separator, an optional sign,
// surrounding spaces and leading zeros.
TEST(SpieltagBau, DecimalsTakeCommaOrPoint) {
    // clang-format off
    const std::pair<const char*, double> gut[] = {
        {"1,50", 1.5}, {"1.50", 1.5}, {" 4 ", 4}, {"-3", -3}, {"+2,25", 2.25}, {"007.5", 7.5}};
    // Refused forms are a thousands separator, a separator with no digits on one side, exponents,
    // inf and nan, inner spaces, trailing letters and a doubled sign. A negative number reads fine
    // here; its range is checked by the builder.
    const char* schlecht[] = {"", "1.000,5", "1,", ",5", "1e5", "inf", "nan", "1 5", "1,5x", "--1"};
    // clang-format on
    for (auto [text, wert] : gut)
        EXPECT_EQ(dezimalLesen(text), std::optional<double>(wert)) << text;
    for (const char* text : schlecht)
        EXPECT_FALSE(dezimalLesen(text)) << text;
}

TEST(SpieltagBau, UnchangedFixturesAreWrittenBackByteForByte) {
    // For each fixture, the test reads the file, turns the record into input, builds it again with
    // the record as base and writes it. The bytes must equal the file, so the input form keeps
    // everything the builder needs.
    for (const auto& f : testdaten::SpieltagFixtures) {
        const auto bytes = lies(f.datei);
        const TSpieltag s = aus(bytes);
        EXPECT_EQ(spieltagZuBytes(gebaut(eingabeAusSpieltag(s), s)), bytes) << f.datei;
    }
}

TEST(SpieltagBau, UnusableRanksAreMadeAnewFromTheTendencies) {
    // The file reader refuses such ranks, so they are set in memory, as a
    // record from elsewhere may carry them.
    TSpieltag s = aus(lies("beendet.sptag"));
    s.Rang[5][1] = 0;    // game 5: the favourite names no sign
    s.tendnum[7][1] = 4; // game 7: "1" read as rank C, twice C
    const TSpieltag neu = aus(spieltagZuBytes(gebaut(eingabeAusSpieltag(s), s)));
    // Only games 5 and 7 get their ranks recomputed from their tendencies; game 6, whose ranks are
    // usable, keeps the stored ones.
    for (int i : {5, 7}) {
        const Raenge3 r = raengeAusTendenzen(s.tendenz[i]);
        EXPECT_EQ(neu.Rang[i], r.Rang) << i;
        EXPECT_EQ(neu.tendnum[i], r.tendnum) << i;
    }
    EXPECT_EQ(neu.Rang[6], s.Rang[6]);
    // The evaluation must accept the repaired ranks without throwing.
    EXPECT_NO_THROW(Quotenspanne(neu.tendenz, neu.Rang, Ergebnisse{}));
}

// Noise in everything the program only carries, the filler and the bytes
// behind the names; then the user changes one game of each kind.
TEST(SpieltagBau, EditingKeepsEveryCarriedByte) {
    auto bytes = lies("beendet.sptag");
    // A fixed seed keeps the noise, and so any failure, reproducible.
    std::mt19937 rng(7);
    const auto rauschen = [&](std::size_t von, std::size_t bis) {
        for (std::size_t b = von; b < bis; ++b)
            bytes[b] = static_cast<std::uint8_t>(rng());
    };
    rauschen(814, 816);
    rauschen(O::Rang39, O::tendnum);
    rauschen(1427, 1432);
    rauschen(O::liga, 1648);
    for (std::size_t n = 0; n < 26; ++n) { // behind each name's characters
        const std::size_t off = O::team + n * 31;
        // The first byte of each 31-byte name field holds the name's length, so noise goes only
        // into the unused tail. Name 0 is the home side of game 1, name 1 its away side, and so
        // on.
        rauschen(off + 1 + bytes[off], off + 31);
    }
    const TSpieltag s = aus(bytes);
    // With no edit, even the noise must come back untouched.
    EXPECT_EQ(spieltagZuBytes(gebaut(eingabeAusSpieltag(s), s)), bytes);

    SpieltagEingabe e = eingabeAusSpieltag(s);
    e.spiele[2].heim = "TuS Eichenkamp II";
    e.spiele[3].tendenz[1] = "61";
    // Equal odds give equal tendencies and so ranks in sign order, as checked below.
    e.spiele[4].quote = {"", "3", "3", "3"};
    e.spiele[9].beendet = true;
    e.spiele[9].tore = "3:1";
    e.spiele[10].anpfiff = "07.03.2021 17:30";
    const auto neu = spieltagZuBytes(gebaut(e, s));

    // the changed fields
    EXPECT_EQ(aus(neu).team[2][1], "TuS Eichenkamp II");
    EXPECT_EQ(aus(neu).tendenz[3][1], 61.0);
    EXPECT_EQ(aus(neu).tendnum[4], (Eins<std::uint8_t, 3>{0, 1, 2, 3}));
    EXPECT_EQ(aus(neu).toto[9], 1);
    EXPECT_EQ(anpfiffText(aus(neu).anpfiff[10]), "So 17:30");
    // every byte outside them is as it was
    const auto feld = [](std::size_t basis, int i, std::size_t groesse) {
        return std::pair{basis + static_cast<std::size_t>(i - 1) * groesse,
                         basis + static_cast<std::size_t>(i) * groesse};
    };
    // The tendency edit touches the tendencies and both rank arrays of game 3, and the new odds do
    // the same for game 4. Finishing game 9 touches its goals, its sign and its end flag.
    const std::pair<std::size_t, std::size_t> geaendert[] = {
        feld(O::team, 3, 31),   feld(O::tendenz, 3, 24), feld(O::tendenz, 4, 24),
        feld(O::Rang, 3, 3),    feld(O::Rang, 4, 3),     feld(O::tendnum, 3, 3),
        feld(O::tendnum, 4, 3), feld(O::ergebnis, 9, 8), feld(O::toto, 9, 1),
        feld(O::spEnde, 9, 1),  feld(O::anpfiff, 10, 8)};
    std::size_t anders = 0;
    for (std::size_t b = 0; b < TSpieltagGroesse; ++b) {
        bool erlaubt = false;
        for (auto [von, bis] : geaendert)
            erlaubt = erlaubt || (b >= von && b < bis);
        if (neu[b] != bytes[b]) ++anders;
        if (!erlaubt) {
            EXPECT_EQ(neu[b], bytes[b]) << "byte " << b;
        }
    }
    // At least one byte must differ, which shows the edits really reached the output.
    EXPECT_GT(anders, 0u);
}
