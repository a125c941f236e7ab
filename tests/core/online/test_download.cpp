#include "online/SpieltagDownload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ombrelo;

namespace {

std::vector<std::string> texte(const std::vector<Kalendertag>& daten) {
    std::vector<std::string> t;
    for (const Kalendertag& d : daten)
        t.push_back(datumText(d));
    return t;
}

} // namespace

TEST(SpieltagDaten, ListEndsWithTheComingSaturday) {
    struct Fall {
        Kalendertag heute;
        std::vector<std::string> daten;
    };
    // clang-format off
    for (const Fall& f : {
             Fall{{2021, 3, 24}, {"13.03.2021", "20.03.2021", "27.03.2021"}}, // Wednesday
             Fall{{2021, 3, 27}, {"13.03.2021", "20.03.2021", "27.03.2021", "03.04.2021"}}, // Saturday
             Fall{{2021, 3, 28}, {"13.03.2021", "20.03.2021", "27.03.2021", "03.04.2021"}}, // Sunday
             Fall{{2021, 3, 13}, {"13.03.2021", "20.03.2021"}}, // the first date itself
             Fall{{2021, 3, 1},  {"13.03.2021"}}, // before the first date: only the coming entry
         }) {
        // clang-format on
        EXPECT_EQ(texte(spieltagDaten(f.heute)), f.daten) << datumText(f.heute);
    }
}

TEST(SpieltagDaten, LongListStaysOnSaturdays) {
    const auto daten = spieltagDaten({2026, 12, 12});
    EXPECT_EQ(datumText(daten.front()), "13.03.2021");
    EXPECT_EQ(datumText(daten[daten.size() - 2]), "12.12.2026");
    EXPECT_EQ(datumText(daten.back()), "19.12.2026");
    for (const Kalendertag& d : daten)
        ASSERT_EQ(d.wochentag, 6) << datumText(d);
}

TEST(LastSaturday, EveryWeekday) {
    // Saturday 2021-03-20 .. Friday 2021-03-26
    for (int tag = 20; tag <= 26; ++tag)
        EXPECT_EQ(datumText(LastSaturday({2021, 3, tag})), "20.03.2021") << tag;
    EXPECT_EQ(datumText(LastSaturday({2021, 1, 1})), "26.12.2020"); // over the year's end
}

TEST(DownloadName, FixedDigitsWhateverTheDate) {
    EXPECT_EQ(downloadName({2021, 3, 13}), "13032021.sptag");
    EXPECT_EQ(downloadName({2021, 4, 3}), "03042021.sptag");
    EXPECT_EQ(spieltagPfad({2026, 12, 19}), "/downloads/spieltage/19122026.sptag");
}

TEST(SpieltagDatumLesen, OnlyWholeValidDates) {
    ASSERT_TRUE(spieltagDatumLesen("03.04.2021"));
    EXPECT_EQ(spieltagDatumLesen("03.04.2021")->wochentag, 6);
    EXPECT_TRUE(gleicherTag(*spieltagDatumLesen("29.02.2024"), {2024, 2, 29}));
    for (const char* falsch : {"", "3.4.2021", "03.04.21", "29.02.2021", "32.01.2021", "00.01.2021",
                               "01.13.2021", "03-04-2021", "03.04.2021 ", "a3.04.2021"})
        EXPECT_FALSE(spieltagDatumLesen(falsch)) << falsch;
}

TEST(InZukunft, SaturdayItselfIsPastOnceTheDayBegan) {
    const Kalendertag samstag{2021, 3, 27};
    // clang-format off
    struct Fall { Kalendertag gewaehlt; double jetzt; bool zukunft; };
    for (const Fall& f : {
             Fall{{2021, 4, 3}, datumWert(2021, 3, 27, 15, 0), true},
             Fall{samstag,      datumWert(2021, 3, 27, 15, 0), false},
             Fall{samstag,      datumWert(2021, 3, 27, 0, 0),  true},  // exactly midnight
             Fall{samstag,      datumWert(2021, 3, 26, 23, 59), true},
             Fall{{2021, 3, 20}, datumWert(2021, 3, 24, 12, 0), false},
         }) {
        // clang-format on
        EXPECT_EQ(inZukunft(f.gewaehlt, f.jetzt), f.zukunft) << datumText(f.gewaehlt);
        EXPECT_EQ(fehlschlagText(inZukunft(f.gewaehlt, f.jetzt)),
                  f.zukunft ? DownloadText::NochKeineDaten : DownloadText::KeineAltenDaten);
    }
}

TEST(AntwortBrauchbar, StatusAndSize) {
    // clang-format off
    struct Fall { int status; std::size_t bytes; bool gut; };
    for (const Fall& f : {
             Fall{200, 4, true}, Fall{200, 3, false}, Fall{200, 0, false},
             Fall{204, 1648, true}, Fall{404, 1648, false}, Fall{500, 4000, false},
             Fall{301, 1648, false}, Fall{0, 1648, false},
         }) {
        // clang-format on
        EXPECT_EQ(antwortBrauchbar(f.status, f.bytes), f.gut) << f.status << ' ' << f.bytes;
    }
}
