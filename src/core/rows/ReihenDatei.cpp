#include "rows/ReihenDatei.h"

#include "model/Utf8.h"
#include "model/Win1252.h"
#include "model/Zelltext.h"
#include "rows/ReihenText.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace ombrelo {
namespace {

bool leerOderSteuer(char ch) {
    return static_cast<unsigned char>(ch) <= ' ';
}

bool nurAscii(std::string_view t) {
    return std::all_of(t.begin(), t.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// The comma-list reader; felder keeps its storage from line to line.
std::size_t felderLesen(std::string_view z, std::size_t maxFelder,
                        std::vector<std::string>& felder) {
    std::size_t n = 0;
    auto neuesFeld = [&]() -> std::string& {
        if (n == felder.size()) felder.emplace_back();
        std::string& f = felder[n++];
        f.clear();
        return f;
    };
    std::size_t i = 0;
    const std::size_t ende = z.size();
    auto ueberspringen = [&] {
        while (i < ende && leerOderSteuer(z[i]))
            ++i;
    };
    ueberspringen();
    while (i < ende && n < maxFelder) {
        std::string& f = neuesFeld();
        if (z[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t q = z.find('"', i);
                if (q == std::string_view::npos) { // no closing quote: the rest of the line
                    f.append(z.substr(i));
                    i = ende;
                    break;
                }
                f.append(z.substr(i, q - i));
                if (q + 1 < ende && z[q + 1] == '"') {
                    f += '"';
                    i = q + 2;
                } else {
                    i = q + 1;
                    break;
                }
            }
        } else {
            const std::size_t anfang = i;
            while (i < ende && !leerOderSteuer(z[i]) && z[i] != ',')
                ++i;
            f.assign(z.substr(anfang, i - anfang));
        }
        ueberspringen();
        if (i < ende && z[i] == ',') {
            ++i;
            if (i == ende && n < maxFelder) neuesFeld();
            ueberspringen();
        }
    }
    return n;
}

bool brauchtAnfuehrung(std::string_view zelle) {
    return std::any_of(zelle.begin(), zelle.end(),
                       [](char ch) { return leerOderSteuer(ch) || ch == ',' || ch == '"'; });
}

void angefuehrt(std::string& s, std::string_view zelle) {
    s += '"';
    for (char ch : zelle) {
        if (ch == '"') s += '"';
        s += ch;
    }
    s += '"';
}

std::string alsAnsi(std::string utf8) {
    return nurAscii(utf8) ? utf8 : utf8ZuWin1252(utf8);
}

// A row that holds only signs is written straight into the text; any other
// is built as UTF-8 and converted on its own (line ends are ASCII, so the
// lines convert as the whole text would).
void zeilenAnhaengen(std::string& aus, const ReihenTabelle& grid, int von, int bis, bool csv) {
    const char trenner = csv ? ';' : ',';
    std::string zeile;
    for (int r = von; r <= bis; ++r) {
        Tippreihe reihe;
        if (grid.reihe(r, reihe)) {
            const std::size_t alt = aus.size();
            aus.resize(alt + ReihenZeilenLaenge);
            reiheFormatieren(aus.data() + alt, reihe, trenner);
            continue;
        }
        zeile.clear();
        for (int g = 1; g <= Spiele; ++g) {
            if (g > 1) zeile += trenner;
            const int j = grid.zeichen(r, g);
            if (j >= 0) {
                zeile += zeichenChar(j);
                continue;
            }
            if (grid.leer(r, g)) continue;
            const std::string zelle = grid.zelle(r, g);
            if (!csv && brauchtAnfuehrung(zelle))
                angefuehrt(zeile, zelle);
            else
                zeile += zelle;
        }
        zeile += "\r\n";
        aus += alsAnsi(std::move(zeile));
        zeile = std::string();
    }
}

} // namespace

TextKodierung textKodierung(std::string_view b) {
    if (b.substr(0, 3) == "\xEF\xBB\xBF") return TextKodierung::Utf8;
    if (b.substr(0, 2) == "\xFF\xFE") return TextKodierung::Utf16LE;
    if (b.substr(0, 2) == "\xFE\xFF") return TextKodierung::Utf16BE;
    return TextKodierung::Ansi;
}

std::string textDekodieren(std::string_view b) {
    switch (textKodierung(b)) {
    case TextKodierung::Utf8:
        return utf8Bereinigen(b.substr(3));
    case TextKodierung::Utf16LE:
        return utf16ZuUtf8(b.substr(2), false);
    case TextKodierung::Utf16BE:
        return utf16ZuUtf8(b.substr(2), true);
    case TextKodierung::Ansi:
        break;
    }
    return nurAscii(b) ? std::string(b) : win1252ZuUtf8(b);
}

std::vector<std::string_view> textZeilen(std::string_view t) {
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r' && t[i] != '\n') continue;
        zeilen.push_back(t.substr(anfang, i - anfang));
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < t.size()) zeilen.push_back(t.substr(anfang));
    return zeilen;
}

std::vector<std::string> kommaListe(std::string_view zeile, std::size_t maxFelder) {
    std::vector<std::string> felder;
    felder.resize(felderLesen(zeile, maxFelder, felder));
    return felder;
}

bool istCsvDatei(std::string_view name) {
    const std::size_t punkt = name.find_last_of("./\\");
    if (punkt == std::string_view::npos || name[punkt] != '.') return false;
    std::string ext(name.substr(punkt));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char ch) {
        return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    });
    return ext == ".csv";
}

namespace {

// A separator between two signs that the general reader would take as one:
// a comma, blanks and control characters, in a CSV file the semicolon.
bool schnellTrenner(char ch, bool csv) {
    return ch == ',' || ch == ' ' || ch == '\t' || (csv && ch == ';');
}

// The usual layout, read straight into the table: every non-empty line is
// 13 signs with one separator between them, lines end in CR LF, LF or CR.
// Nothing else; the first line that differs sends the file to the general
// reader (false, inhalt untouched).
bool schnellLesen(std::string_view bytes, bool csv, int spalten, ReihenDateiInhalt& inhalt) {
    if (spalten <= Spiele) return false; // fewer game columns than signs
    TextKodierung k = textKodierung(bytes);
    if (k == TextKodierung::Utf8)
        bytes.remove_prefix(3); // an ASCII line reads the same in UTF-8
    else if (k != TextKodierung::Ansi)
        return false;
    constexpr std::size_t Laenge = 2 * Spiele - 1;
    const char* const anfang = bytes.data();
    const char* const ende = anfang + bytes.size();

    std::array<bool, 256> trenner{};
    for (int ch = 0; ch < 256; ++ch)
        trenner[static_cast<std::size_t>(ch)] = schnellTrenner(static_cast<char>(ch), csv);
    // One pass to check the layout and count the rows, one to write them.
    std::size_t reihen = 0;
    for (const char* p = anfang; p < ende;) {
        if (*p != '\r' && *p != '\n') {
            if (static_cast<std::size_t>(ende - p) < Laenge) return false;
            // one branch per line: the checks of its 25 bytes are or-ed together
            unsigned falsch = 0;
            for (std::size_t i = 0; i + 1 < Laenge; i += 2)
                falsch |= (static_cast<unsigned char>(p[i] - '0') > 2) |
                          !trenner[static_cast<unsigned char>(p[i + 1])];
            falsch |= static_cast<unsigned char>(p[Laenge - 1] - '0') > 2;
            if (falsch) return false;
            p += Laenge;
            ++reihen;
            if (p == ende) break;
            if (*p != '\r' && *p != '\n') return false;
        }
        p += (*p == '\r' && p + 1 < ende && p[1] == '\n') ? 2 : 1;
    }
    if (reihen > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;

    inhalt.kodierung = k;
    inhalt.tabelle.leeren(static_cast<int>(reihen));
    inhalt.dateiZeile.resize(reihen);
    int r = 0, zeile = 0;
    std::uint8_t z[Spiele];
    for (const char* p = anfang; p < ende;) {
        ++zeile;
        if (*p != '\r' && *p != '\n') {
            for (int g = 0; g < Spiele; ++g)
                z[g] = static_cast<std::uint8_t>(p[2 * g] - '0');
            inhalt.tabelle.setzeZeichenReihe(++r, z);
            inhalt.dateiZeile[static_cast<std::size_t>(r - 1)] = zeile;
            p += Laenge;
            if (p == ende) break;
        }
        p += (*p == '\r' && p + 1 < ende && p[1] == '\n') ? 2 : 1;
    }
    inhalt.tabelle.nummerieren();
    return true;
}

} // namespace

ReihenDateiInhalt reihenDateiLesen(std::string_view bytes, std::string_view dateiName,
                                   int spalten) {
    ReihenDateiInhalt inhalt;
    if (schnellLesen(bytes, istCsvDatei(dateiName), spalten, inhalt)) return inhalt;
    return reihenDateiLesenAllgemein(bytes, dateiName, spalten);
}

ReihenDateiInhalt reihenDateiLesenAllgemein(std::string_view bytes, std::string_view dateiName,
                                            int spalten) {
    ReihenDateiInhalt inhalt;
    inhalt.kodierung = textKodierung(bytes);
    std::string text = textDekodieren(bytes);
    // In a CSV file the semicolon is the separator; in a text file it is data.
    if (istCsvDatei(dateiName)) std::replace(text.begin(), text.end(), ';', ',');

    const std::vector<std::string_view> zeilen = textZeilen(text);
    int k = 0;
    for (std::string_view z : zeilen)
        k += z.empty() ? 0 : 1;
    inhalt.tabelle.leeren(k);
    inhalt.dateiZeile.reserve(static_cast<std::size_t>(k));

    const std::size_t maxFelder =
        static_cast<std::size_t>(std::clamp(spalten, 1, ReihenTabelle::Spalten) - 1);
    std::vector<std::string> felder;
    int r = 0;
    for (std::size_t l = 0; l < zeilen.size(); ++l) {
        if (zeilen[l].empty()) continue;
        ++r;
        inhalt.dateiZeile.push_back(static_cast<int>(l + 1));
        const std::size_t n = felderLesen(zeilen[l], maxFelder, felder);
        for (std::size_t f = 0; f < n; ++f)
            if (!felder[f].empty())
                inhalt.tabelle.setzeZelle(r, static_cast<int>(f + 1), felder[f]);
    }
    inhalt.tabelle.nummerieren();
    return inhalt;
}

std::optional<ReihenDateiInhalt> reihenDateiOeffnen(const std::string& pfad, int spalten) {
    const std::optional<std::string> bytes = textDateiLesen(pfad);
    if (!bytes) return std::nullopt;
    return reihenDateiLesen(*bytes, std::filesystem::path(pfad).filename().string(), spalten);
}

bool SpielscheinToGrid(ReihenTabelle& grid, const std::string& pfad, int spalten) {
    std::optional<ReihenDateiInhalt> inhalt = reihenDateiOeffnen(pfad, spalten);
    if (!inhalt) return false;
    grid = std::move(inhalt->tabelle);
    return true;
}

std::optional<ZellPos> erstesKeinTippzeichen(const ReihenTabelle& grid) {
    for (int r = 1; r <= grid.zeilen(); ++r)
        for (int g = 1; g <= Spiele; ++g)
            if (grid.zeichen(r, g) < 0) return ZellPos{r, g};
    return std::nullopt;
}

std::optional<ZellPos> keinTippzeichenInDatei(const ReihenDateiInhalt& inhalt) {
    std::optional<ZellPos> p = erstesKeinTippzeichen(inhalt.tabelle);
    const auto r = p ? static_cast<std::size_t>(p->zeile - 1) : 0;
    if (p && r < inhalt.dateiZeile.size()) p->zeile = inhalt.dateiZeile[r];
    return p;
}

std::string keinTippzeichenSatz(std::string_view dateiName, ZellPos p) {
    return "Die Datei \"" + dateiNameSicher(dateiName) + "\" enthält in Zeile " +
           std::to_string(p.zeile) + ", Spalte " + std::to_string(p.spalte) +
           " kein Tippzeichen (1, 0 oder 2).";
}

std::string keinTippzeichenMeldung(const ReihenDateiInhalt& inhalt, std::string_view dateiName) {
    const std::optional<ZellPos> p = keinTippzeichenInDatei(inhalt);
    return p ? keinTippzeichenSatz(dateiName, *p) + "\n\nIch breche erst einmal ab."
             : std::string();
}

void GridAnhaengen(std::string& aus, const ReihenTabelle& grid, int von, int bis, bool csv) {
    zeilenAnhaengen(aus, grid, std::max(von, 1), std::min(bis, grid.zeilen()), csv);
}

std::string GridtoSpielschein(const ReihenTabelle& grid) {
    std::string s;
    s.reserve(static_cast<std::size_t>(grid.zeilen()) * ReihenZeilenLaenge);
    zeilenAnhaengen(s, grid, 1, grid.zeilen(), false);
    return s;
}

std::string GridAlsCsv(const ReihenTabelle& grid) {
    std::string s;
    s.reserve(static_cast<std::size_t>(grid.zeilen()) * ReihenZeilenLaenge);
    zeilenAnhaengen(s, grid, 1, grid.zeilen(), true);
    return s;
}

std::string inAnfuehrung(std::string_view feld) {
    std::string s;
    angefuehrt(s, feld);
    return s;
}

} // namespace ombrelo
