#include "model/Datum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ombrelo;

TEST(DateundTimeSplit, WeekdayAndTime) {
    struct Fall {
        double dt;
        const char* tag;
        const char* zeit;
    };
    for (const Fall& f : {
             Fall{datumWert(2021, 3, 6, 15, 30), "Sa", "15:30"},
             Fall{datumWert(2021, 3, 7, 0, 0), "So", "00:00"},
             Fall{datumWert(2024, 1, 1, 9, 5), "Mo", "09:05"},
             Fall{datumWert(2021, 3, 6, 23, 59), "Sa", "23:59"},
             Fall{0.0, "Sa", "00:00"},                                          // 1899-12-30
             Fall{datumWert(2021, 3, 6, 15, 30) + 59.0 / 86400, "Sa", "15:30"}, // seconds are cut
         }) {
        std::string tag, zeit;
        DateundTimeSplit(f.dt, tag, zeit);
        EXPECT_EQ(tag, f.tag) << f.dt;
        EXPECT_EQ(zeit, f.zeit) << f.dt;
    }
}

TEST(DateundTimeSplit, NoDateGivesEmptyTexts) {
    for (double dt : {std::nan(""), std::numeric_limits<double>::infinity(), 1e12, -1e12}) {
        std::string tag = "x", zeit = "y";
        DateundTimeSplit(dt, tag, zeit);
        EXPECT_EQ(tag, "");
        EXPECT_EQ(zeit, "");
    }
}
