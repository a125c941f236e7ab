#include "display/SpieltagText.h"
#include "model/Datum.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ombrelo;

TEST(SpieltagText, SpieltagSpanne) {
    struct Fall {
        double datum;
        const char* text;
    };
    const Fall faelle[] = {
        {datumWert(2021, 3, 6), "6./7.3.2021"},
        {datumWert(2021, 3, 6, 20, 45), "6./7.3.2021"}, // the time of day plays no part
        {datumWert(2021, 3, 31), "31.3./1.4.2021"},
        {datumWert(2021, 12, 31), "31.12./1.1.2022"},
        {datumWert(2020, 2, 28), "28./29.2.2020"},
        {datumWert(2021, 2, 28), "28.2./1.3.2021"},
        {datumWert(2021, 10, 9), "9./10.10.2021"},
        {std::nan(""), ""},
        {1e12, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SpieltagSpanne(f.datum), f.text) << f.text;
}

TEST(SpieltagText, LTagAndKickOff) {
    EXPECT_EQ(LTagText(datumWert(2021, 3, 6)), "06.03.2021");
    EXPECT_EQ(LTagText(datumWert(2022, 11, 12, 9, 0)), "12.11.2022");
    EXPECT_EQ(LTagText(0), "30.12.1899");

    struct Fall {
        double anpfiff;
        const char* text;
    };
    const Fall faelle[] = {
        {datumWert(2021, 3, 6, 15, 30), "Sa 15:30"},
        {datumWert(2021, 3, 7, 9, 5), "So 09:05"},
        {datumWert(2021, 3, 8, 20, 45), "Mo 20:45"},
        {datumWert(2021, 3, 5, 0, 0), "Fr 00:00"},
        {datumWert(2021, 3, 6, 15, 30) - 0.4 / 86400000, "Sa 15:30"}, // taken to the millisecond
        {0, ""},
        {-1.5, ""},
        {std::nan(""), ""},
        {INFINITY, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(anpfiffText(f.anpfiff), f.text) << f.text;
}

namespace {

TSpieltag spiel1(bool beendet, bool gelost, double anpfiff) {
    TSpieltag s;
    s.spEnde[1] = beendet;
    s.auslosung[1] = gelost;
    s.anpfiff[1] = anpfiff;
    s.ergebnis[1] = {0, 2, 1};
    s.toto[1] = 1;
    return s;
}

} // namespace

TEST(SpieltagText, TimePanelAndResultBox) {
    const double sa1530 = datumWert(2021, 3, 6, 15, 30);
    struct Fall {
        const char* name;
        bool beendet, gelost;
        double anpfiff;
        const char* zeit;
        std::optional<PanelStil> stil;
        const char* tz;
        std::optional<Farbe> tzFarbe;
    };
    const Fall faelle[] = {
        {"beendet", true, false, sa1530, "2 : 1", ToreStil, "1", std::nullopt},
        {"beendet ohne Anpfiff", true, false, 0, "2 : 1", ToreStil, "1", std::nullopt},
        {"beendet und gelost", true, true, 0, "2 : 1", ToreStil, "1", LosFarbe},
        {"läuft", false, false, sa1530, "Sa 15:30", AnpfiffStil, "", std::nullopt},
        {"gelost mit Anpfiff", false, true, sa1530, "Sa 15:30", AnpfiffStil, "", LosFarbe},
        {"gelost", false, true, 0, "gelost", GelostStil, "", LosFarbe},
        {"nichts", false, false, 0, "", std::nullopt, "", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const TSpieltag s = spiel1(f.beendet, f.gelost, f.anpfiff);
        const ZeitAnzeige z = zeitAnzeige(s, 1);
        EXPECT_EQ(z.text, f.zeit) << f.name;
        EXPECT_EQ(z.stil, f.stil) << f.name;
        const ErgebnisAnzeige e = ergebnisAnzeige(s, 1);
        EXPECT_EQ(e.text, f.tz) << f.name;
        EXPECT_EQ(e.beendet, f.beendet) << f.name;
        EXPECT_EQ(e.hintergrund, f.tzFarbe) << f.name;
    }
    EXPECT_EQ(ToreStil, (PanelStil{0x004040, Weiss, 9, true}));
    EXPECT_EQ(AnpfiffStil, (PanelStil{0x0E61A5, Weiss, 8, false}));
    EXPECT_EQ(GelostStil.hintergrund, 0xBEF8E8u);
    EXPECT_EQ(GelostStil.schrift, Schwarz);
}

TEST(SpieltagText, GoalsAreDecimalWithoutLeadingZeros) {
    TSpieltag s = spiel1(true, false, 0);
    s.ergebnis[1] = {0, 10, 0};
    EXPECT_EQ(zeitAnzeige(s, 1).text, "10 : 0");
}

TEST(SpieltagText, PairingAndTendencyColours) {
    TSpieltag s;
    s.team[3] = {"", "SC Lindenhof", "Germania Weidenau"};
    EXPECT_EQ(paarungText(s, 3), "SC Lindenhof - Germania Weidenau");

    struct Fall {
        int rang;
        Farbe hintergrund, schrift;
    };
    for (const Fall f : {Fall{1, 0x0B9F3C, Weiss},
                         {2, 0xAFFAC8, Schwarz},
                         {3, 0xFFC4C4, Schwarz},
                         {4, 0xFFC4C4, Schwarz}}) {
        EXPECT_EQ(tendenzStil(f.rang).hintergrund, f.hintergrund) << f.rang;
        EXPECT_EQ(tendenzStil(f.rang).schrift, f.schrift) << f.rang;
    }
}
