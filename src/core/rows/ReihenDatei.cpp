#include "rows/ReihenDatei.h"

#include "model/Utf8.h"
#include "model/Win1252.h"
#include "model/Zelltext.h"
#include "rows/ReihenText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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

ReihenDateiInhalt reihenDateiLesen(std::string_view bytes, std::string_view dateiName,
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

std::string dateiUnlesbarMeldung(std::string_view pfad) {
    return "Die Datei \"" + std::string(pfad) +
           "\" kann nicht gelesen werden.\n\nIch breche erst einmal ab.";
}

std::optional<ReihenDateiInhalt> reihenDateiOeffnen(const std::string& pfad, int spalten) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status st = fs::status(pfad, fehler);
    if (st.type() == fs::file_type::not_found) return std::nullopt;
    if (fehler || fs::is_directory(st)) throw DateiFehler(dateiUnlesbarMeldung(pfad));
    std::ifstream f(pfad, std::ios::binary);
    if (!f) throw DateiFehler(dateiUnlesbarMeldung(pfad));
    std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) throw DateiFehler(dateiUnlesbarMeldung(pfad));
    return reihenDateiLesen(bytes, fs::path(pfad).filename().string(), spalten);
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
    return "Die Datei \"" + std::string(dateiName) + "\" enthält in Zeile " +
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
