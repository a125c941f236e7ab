#include "model/Optionen.h"

#include <gtest/gtest.h>

using namespace ombrelo;

TEST(Optionen, AnEmptyFileGivesEveryDefault) {
    const OptionenDatei leer;
    const OptionenDatei auchLeer("");
    for (const OptionsEintrag& o : alleOptionen)
        std::visit(
            [&](const auto& opt) {
                EXPECT_EQ(leer.lese(opt), opt.standard) << opt.sektion << "/" << opt.schluessel;
                EXPECT_EQ(auchLeer.lese(opt), opt.standard) << opt.schluessel;
            },
            o);
    EXPECT_EQ(leer.lese(Opt::MainAnzahl), "72");
    EXPECT_TRUE(leer.lese(Opt::MainOriginal));
    EXPECT_EQ(leer.lese(Opt::SpezialRisiko), 2);
    EXPECT_TRUE(leer.lese(Opt::DruckFragen));
    EXPECT_EQ(leer.text(), "");
}

TEST(Optionen, ReadWriteRoundTripKeepsWhatItDoesNotKnow) {
    const std::string text = "; written by hand\r\n"
                             "[Main]\r\n"
                             "Anzahl=120\r\n"
                             "Fremd = bleibt\r\n"
                             "\r\n"
                             "[Unbekannt]\r\n"
                             "a=1\r\n"
                             "Zeile ohne Gleichheitszeichen\r\n"
                             "[Auswertung]\r\n"
                             "sofort=0\r\n";
    OptionenDatei o(text);
    EXPECT_EQ(o.text(), text);
    EXPECT_EQ(o.lese(Opt::MainAnzahl), "120");
    EXPECT_EQ(o.wert("Main", "Fremd"), "bleibt");
    EXPECT_FALSE(o.lese(Opt::AuswertungSofort));

    o.schreibe(Opt::MainAnzahl, "72");    // in place
    o.schreibe(Opt::MainOriginal, false); // new key after the section's last line
    o.schreibe(Opt::AuswertungSofort, true);
    o.schreibe(Opt::StartSpieltag, "/home/a/Spieltage/06032021.sptag"); // new section at the end
    EXPECT_EQ(o.text(), "; written by hand\r\n"
                        "[Main]\r\n"
                        "Anzahl=72\r\n"
                        "Fremd = bleibt\r\n"
                        "Original=0\r\n"
                        "\r\n"
                        "[Unbekannt]\r\n"
                        "a=1\r\n"
                        "Zeile ohne Gleichheitszeichen\r\n"
                        "[Auswertung]\r\n"
                        "sofort=1\r\n"
                        "[BeimStartEinlesen]\r\n"
                        "Spieltag=/home/a/Spieltage/06032021.sptag\r\n");
    const OptionenDatei wieder(o.text());
    EXPECT_EQ(wieder.text(), o.text());
    EXPECT_EQ(wieder.lese(Opt::StartSpieltag), "/home/a/Spieltage/06032021.sptag");
}

TEST(Optionen, OddLinesAndLineEnds) {
    const OptionenDatei o("\xEF\xBB\xBF[main]\n  anzahl =  50 \r[Main]\nAnzahl=99\n"
                          "Struktur=1\nStruktur=0\n=ohne Namen\n[kaputt\n;Original=0\n");
    EXPECT_EQ(o.lese(Opt::MainAnzahl), "50"); // names ignore case; the first section counts
    EXPECT_EQ(o.lese(Opt::MainStruktur), 0);  // the second [Main] is not searched
    EXPECT_TRUE(o.lese(Opt::MainOriginal));   // a comment is no key
    EXPECT_EQ(o.text().find('\n'), o.text().find("\r\n") + 1);
    EXPECT_EQ(OptionenDatei("[A]\nx=1").text(), "[A]\r\nx=1\r\n");

    const OptionenDatei doppelt("[Main]\r\nStruktur=1\r\nStruktur=0\r\n");
    EXPECT_EQ(doppelt.lese(Opt::MainStruktur), 1);

    // a repeated byte-order mark (found by fuzzing): the file reads the same
    // before and after it is written back
    const OptionenDatei marken("\xEF\xBB\xBF\xEF\xBB\xBF[Main]\nStruktur=0\n");
    EXPECT_EQ(marken.lese(Opt::MainStruktur), 0);
    EXPECT_EQ(OptionenDatei(marken.text()).text(), marken.text());
}

TEST(Optionen, NumbersAndBooleans) {
    struct Fall {
        const char* wert;
        int zahl;      // read with default 7
        bool schalter; // read with default true
    };
    const Fall faelle[] = {
        {"42", 42, true},
        {" -3 ", -3, true},
        {"+5", 5, true},
        {"0", 0, false},
        {"1", 1, true},
        {"2", 2, true},
        {"0x1F", 31, true},
        {"", 7, true},
        {"abc", 7, true},
        {"12x", 7, true},
        {"1.5", 7, true},
        {"99999999999", 7, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", 7, true},
        {"-", 7, true},
        {"0x", 7, true},
    };
    for (const Fall& f : faelle) {
        OptionenDatei o;
        o.setze("S", "k", f.wert);
        EXPECT_EQ(o.leseZahl("S", "k", 7), f.zahl) << '"' << f.wert << '"';
        EXPECT_EQ(o.leseSchalter("S", "k", true), f.schalter) << '"' << f.wert << '"';
    }
    OptionenDatei o;
    o.setze("S", "k", "ja");
    EXPECT_FALSE(o.leseSchalter("S", "k", false));

    o.schreibe(Opt::SpezialTabs, true);
    o.schreibe(Opt::DruckFragen, false);
    o.schreibe(Opt::DruckZusatz[3], true);
    o.schreibe(Opt::SpezialMinuten, 5);
    EXPECT_EQ(o.wert("Spezial", "Tabs"), "1");
    EXPECT_EQ(o.wert("Druck", "Fragen"), "0");
    EXPECT_EQ(o.wert("Druck", "Zusatz3"), "1");
    EXPECT_EQ(o.wert("Spezial", "Minuten"), "5");
}

TEST(Optionen, ALineBreakInAValueCannotSplitTheFile) {
    OptionenDatei o;
    o.schreibe(Opt::AbbildPfad, "/tmp/a\r\n[Main]\nAnzahl=1");
    EXPECT_EQ(o.lese(Opt::MainAnzahl), "72");
    EXPECT_EQ(OptionenDatei(o.text()).lese(Opt::AbbildPfad), "/tmp/a[Main]Anzahl=1");
}

TEST(Optionen, WindowPositions) {
    struct Fall {
        const char* fenster;
        int links, oben;
    };
    OptionenDatei o;
    for (const Fall f : {Fall{"FMain", 0, 70},
                         {"FDruck", 100, 70},
                         {"FUpdate", 100, 70},
                         {"FKal", 200, 120},
                         {"FUnbekannt", 0, 70}}) {
        EXPECT_EQ(o.position(f.fenster).links, f.links) << f.fenster;
        EXPECT_EQ(o.position(f.fenster).oben, f.oben) << f.fenster;
    }
    o.setzePosition("FDruck", 321, -5);
    EXPECT_EQ(o.text(), "[Position]\r\nFDruck-left=321\r\nFDruck-top=-5\r\n");
    EXPECT_EQ(o.position("FDruck").links, 321);
    EXPECT_EQ(o.position("FDruck").oben, -5);
    EXPECT_EQ(o.position("FKal").links, 200);
}

TEST(Optionen, MainWindowSettings) {
    // no file: the controls' initial state
    const MainEinstellungen ohne = mainEinstellungen(nullptr);
    EXPECT_EQ(ohne.anzahl, "72");
    EXPECT_FALSE(ohne.original);
    EXPECT_EQ(ohne.struktur, 1);
    EXPECT_TRUE(ohne.sofort);

    // a file without "Main": the keys' defaults
    const OptionenDatei andere("[Position]\r\nFMain-left=5\r\n");
    const MainEinstellungen mit = mainEinstellungen(&andere);
    EXPECT_TRUE(mit.original);
    EXPECT_EQ(mit.struktur, 0);

    const OptionenDatei falsch("[Main]\r\nStruktur=5\r\n");
    EXPECT_EQ(mainEinstellungen(&falsch).struktur, 0);

    OptionenDatei o;
    mainEinstellungenSchreiben(o, ohne);
    EXPECT_EQ(o.text(), "[Main]\r\nAnzahl=72\r\nOriginal=0\r\nStruktur=1\r\n"
                        "[Auswertung]\r\nsofort=1\r\n");
    const MainEinstellungen zurueck = mainEinstellungen(&o);
    EXPECT_EQ(zurueck.anzahl, "72");
    EXPECT_FALSE(zurueck.original);
    EXPECT_EQ(zurueck.struktur, 1);
}
