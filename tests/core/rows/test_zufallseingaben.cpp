// Random input into the readers: the row readers must never crash, must keep
// every cell valid UTF-8, and the text writer must read back to the same
// cells; the record readers must refuse cleanly or give a record that saves
// and loads again unchanged.

#include "display/SpieltagAnzeige.h"
#include "evaluate/Quotenfaktor.h"
#include "generate/SliderRegeln.h"
#include "model/Binaer.h"
#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/Utf8.h"
#include "reihen_hilfe.h"
#include "rows/ReihenDatei.h"
#include "rows/Zwischenablage.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace ombrelo;
using namespace ombrelo::test;

namespace {

// Mostly the characters the rules care about, now and then any byte.
std::string zufallsText(std::mt19937& z, std::size_t maxLaenge) {
    static const std::string Bevorzugt =
        "1021021,,;; \t\t\r\n\r\n\"\"\x01\xFC\x80\xC3\xBC\xEF\xBB\xBF\xFF\xFE";
    std::string s;
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, maxLaenge)(z);
    for (std::size_t i = 0; i < n; ++i) {
        if (z() % 8 == 0)
            s += static_cast<char>(z() & 0xFF);
        else
            s += Bevorzugt[z() % Bevorzugt.size()];
    }
    if (z() % 4 == 0)
        s.insert(0, z() % 2 ? "\xFF\xFE" : "\xEF\xBB\xBF"); // a byte-order mark now and then
    return s;
}

void gueltigeZellen(const ReihenTabelle& t) {
    for (int r = 1; r <= t.zeilen(); ++r)
        for (int c = 0; c < ReihenTabelle::Spalten; ++c)
            ASSERT_TRUE(istUtf8(t.zelle(r, c))) << r << "/" << c;
}

} // namespace

TEST(Zufallseingaben, ReaderAndPasteNeverFail) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 z(seed);
        for (int i = 0; i < 500; ++i) {
            const std::string text = zufallsText(z, 400);
            for (const char* name : {"a.txt", "a.csv"}) {
                const ReihenDateiInhalt inhalt =
                    reihenDateiLesen(text, name, 15 + static_cast<int>(z() % 3));
                ASSERT_EQ(inhalt.dateiZeile.size(),
                          static_cast<std::size_t>(inhalt.tabelle.zeilen()));
                gueltigeZellen(inhalt.tabelle);
                GridtoSpielschein(inhalt.tabelle);
                GridAlsCsv(inhalt.tabelle);
                (void)keinTippzeichenMeldung(inhalt, name);
            }
            ReihenTabelle g(static_cast<int>(z() % 3));
            const int j = ZwischenablageInGrid(g, text, nullptr);
            ASSERT_GE(j, 0);
            gueltigeZellen(g);
            GridinZwischenablage(g);
        }
    }
}

TEST(Zufallseingaben, TextFileKeepsAnyCellWithoutLineBreak) {
    // everything Windows-1252 can hold, quotes, separators and control characters
    const std::vector<std::string> Teile = {"1",  "0",    "2", ",", ";", "\"",      " ",
                                            "\t", "\x01", "a", "ä", "€", "\xC2\x81"};
    std::mt19937 z(7);
    for (int i = 0; i < 200; ++i) {
        std::vector<Zellen> zeilen(z() % 5 + 1);
        for (Zellen& zeile : zeilen) {
            zeile.resize(Spiele);
            for (std::string& zelle : zeile)
                for (unsigned k = z() % 4; k > 0; --k)
                    zelle += Teile[z() % Teile.size()];
        }
        const ReihenTabelle t = tabelleAus(zeilen);
        const ReihenDateiInhalt zurueck = reihenDateiLesen(GridtoSpielschein(t), "x.txt");
        ASSERT_EQ(alleZeilen(zurueck.tabelle), alleZeilen(t)) << GridtoSpielschein(t);
    }
}

namespace {

std::vector<std::uint8_t> zufallsBytes(std::mt19937& z, std::size_t maxLaenge) {
    std::vector<std::uint8_t> d(std::uniform_int_distribution<std::size_t>(0, maxLaenge)(z));
    for (auto& b : d)
        b = static_cast<std::uint8_t>(z());
    return d;
}

} // namespace

TEST(Zufallseingaben, MatchdayRecordIsRefusedWithAMessageOrRoundTrips) {
    std::mt19937 z(11);
    int gelesen = 0;
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::uint8_t> d = zufallsBytes(z, 2 * TSpieltagGroesse);
        // most random records are refused for their ranks or result signs;
        // let half of them pass both checks
        if (d.size() >= TSpieltagGroesse && i % 2 == 0) {
            for (std::size_t k = 0; k < 39; ++k)
                d[SpieltagOffset::tendnum + k] = static_cast<std::uint8_t>(1 + d[k] % 4);
            for (std::size_t k = 0; k < Spiele; ++k) {
                d[SpieltagOffset::toto + k] %= 3;
                d[SpieltagOffset::Rang + 3 * k] = static_cast<std::uint8_t>(1 + d[k] % 3);
                d[SpieltagOffset::Rang + 3 * k + 2] = static_cast<std::uint8_t>(1 + d[k + 1] % 3);
                for (std::size_t j = 0; j < 3; ++j)
                    schreibeF64(d, SpieltagOffset::tendenz + (3 * k + j) * 8, d[k + j] / 2.55);
            }
        }
        const SpieltagOderFehler r = spieltagAusBytes(d, "z.sptag");
        if (!r) {
            ASSERT_NE(r.fehler.find("z.sptag"), std::string::npos) << r.fehler;
            continue;
        }
        ++gelesen;
        const std::vector<std::uint8_t> gespeichert = spieltagZuBytes(*r.spieltag);
        ASSERT_EQ(gespeichert.size(), TSpieltagGroesse);
        const SpieltagOderFehler wieder = spieltagAusBytes(gespeichert, "z.sptag");
        ASSERT_TRUE(wieder) << wieder.fehler;
        ASSERT_EQ(spieltagZuBytes(*wieder.spieltag), gespeichert);
        // what a load shows is computed from noise without failing
        const SpieltagAnzeige a = spieltagAnzeige(*r.spieltag);
        for (int g = 1; g <= Spiele; ++g)
            ASSERT_TRUE(istUtf8(a.spiele[g].paarung));
        // a record the load took has ranks that name signs: the span needs them
        EXPECT_NO_THROW(
            Quotenspanne(r.spieltag->tendenz, r.spieltag->Rang, ergebnisseNachLaden(*r.spieltag)));
    }
    EXPECT_GT(gelesen, 500);
}

TEST(Zufallseingaben, SliderRecordKeepsEverySliderInRange) {
    std::mt19937 z(12);
    for (int i = 0; i < 2000; ++i) {
        const std::vector<std::uint8_t> d = zufallsBytes(z, 2 * TSliderGroesse);
        const std::optional<TSlider> satz = sliderAusBytes(d);
        ASSERT_EQ(satz.has_value(), d.size() >= TSliderGroesse);
        if (!satz) continue;
        StrukturLagen lagen;
        SliderModell modell(lagen);
        modell.uebernehmen(*satz);
        for (int g = 1; g <= Spiele; ++g)
            for (int j = 0; j < 3; ++j) {
                ASSERT_GE(modell.werte().v[g][j], SliderMin);
                ASSERT_LE(modell.werte().v[g][j], SliderMax);
            }
        ASSERT_EQ(sliderAusBytes(sliderZuBytes(modell.werte())), modell.werte());
    }
}
