// Random text into the row readers: they must never crash, must keep every
// cell valid UTF-8, and the text writer must read back to the same cells.

#include "model/ReihenDatei.h"
#include "model/Utf8.h"
#include "model/Zwischenablage.h"
#include "reihen_hilfe.h"

#include <gtest/gtest.h>

#include <random>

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
