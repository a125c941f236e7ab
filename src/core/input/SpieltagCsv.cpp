#include "input/SpieltagCsv.h"

#include "model/Utf8.h"
#include "model/Zelltext.h"

#include <array>
#include <vector>

namespace ombrelo {
namespace {

const std::string Abbruch = "\n\nIch breche erst einmal ab.";

constexpr std::array<std::string_view, 7> Spalten = {"Nr",      "Heim",    "Gast",   "Anstoß",
                                                     "Quote 1", "Quote 0", "Quote 2"};

// The fields of one line; a quoted field keeps its blanks, others are trimmed.
std::vector<std::string> felder(std::string_view zeile) {
    std::vector<std::string> f;
    std::size_t p = 0;
    while (true) {
        std::string feld;
        const std::size_t anfang = p;
        while (p < zeile.size() && zeile[p] == ' ')
            ++p;
        if (p < zeile.size() && zeile[p] == '"') {
            ++p;
            while (p < zeile.size()) {
                if (zeile[p] == '"') {
                    if (p + 1 < zeile.size() && zeile[p + 1] == '"') {
                        feld += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                feld += zeile[p++];
            }
            // anything between the closing quote and the separator is kept
            const std::size_t sep = zeile.find(';', p);
            feld += trimmen(zeile.substr(p, sep == std::string_view::npos ? sep : sep - p));
            p = sep;
        } else {
            const std::size_t sep = zeile.find(';', anfang);
            feld =
                trimmen(zeile.substr(anfang, sep == std::string_view::npos ? sep : sep - anfang));
            p = sep;
        }
        f.push_back(std::move(feld));
        if (p == std::string_view::npos) break;
        ++p;
    }
    // a spreadsheet pads its lines with empty fields
    while (!f.empty() && f.back().empty())
        f.pop_back();
    return f;
}

struct Leser {
    std::string datei;
    std::string fehler;

    bool ablehnen(std::size_t zeile, std::size_t spalte, std::string_view name,
                  const std::string& grund) {
        fehler = "Die CSV-Datei \"" + datei + "\", Zeile " + std::to_string(zeile);
        if (spalte > 0) fehler += ", Spalte " + std::to_string(spalte);
        if (!name.empty()) fehler += " (" + std::string(name) + ")";
        fehler += ": " + grund + Abbruch;
        return false;
    }
};

} // namespace

CsvEingabeOderFehler spieltagCsvLesen(std::string_view bytes, std::string_view datei) {
    Leser l{std::string(datei), {}};
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

    std::vector<std::string_view> zeilen;
    for (std::size_t p = 0; p <= bytes.size();) {
        std::size_t ende = bytes.find('\n', p);
        if (ende == std::string_view::npos) ende = bytes.size();
        std::string_view z = bytes.substr(p, ende - p);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.push_back(z);
        p = ende + 1;
    }

    SpieltagEingabe e;
    std::array<std::size_t, Spiele + 1> zeileVon{};
    int art = 0; // 0 date line, 1 heading, 2 games
    for (std::size_t n = 1; n <= zeilen.size(); ++n) {
        const std::string_view z = zeilen[n - 1];
        if (!istUtf8(z)) {
            l.ablehnen(n, 0, {}, "Die Zeile ist kein UTF-8-Text.");
            return {std::nullopt, l.fehler};
        }
        const std::vector<std::string> f = felder(z);
        if (f.empty()) continue;
        if (art == 0) {
            if (f[0] != "Spieltag") {
                l.ablehnen(n, 1, {},
                           "Die erste Zeile muss \"Spieltag;TT.MM.JJJJ\" lauten, hier steht \"" +
                               f[0] + "\".");
                return {std::nullopt, l.fehler};
            }
            const std::string datum = f.size() > 1 ? f[1] : std::string();
            if (auto grund = datumFehler(datum)) {
                l.ablehnen(n, 2, "Datum", *grund);
                return {std::nullopt, l.fehler};
            }
            if (f.size() > 2) {
                l.ablehnen(n, 3, {}, "Nach dem Datum darf nichts mehr stehen.");
                return {std::nullopt, l.fehler};
            }
            e.datum = datum;
            art = 1;
            continue;
        }
        if (art == 1) {
            for (std::size_t s = 0; s < Spalten.size(); ++s)
                if (s >= f.size() || f[s] != Spalten[s]) {
                    l.ablehnen(n, s + 1, {},
                               "In der Kopfzeile steht hier \"" + (s < f.size() ? f[s] : "") +
                                   "\", erwartet wird \"" + std::string(Spalten[s]) +
                                   "\" (die Kopfzeile lautet " + std::string(SpieltagCsvKopf) +
                                   ").");
                    return {std::nullopt, l.fehler};
                }
            if (f.size() > Spalten.size()) {
                l.ablehnen(n, Spalten.size() + 1, {}, "Die Kopfzeile hat zu viele Spalten.");
                return {std::nullopt, l.fehler};
            }
            art = 2;
            continue;
        }
        if (f.size() > Spalten.size()) {
            l.ablehnen(n, Spalten.size() + 1, {},
                       "Die Zeile hat mehr als " + std::to_string(Spalten.size()) + " Felder.");
            return {std::nullopt, l.fehler};
        }
        const auto feld = [&](std::size_t s) { return s < f.size() ? f[s] : std::string(); };
        int nr = 0;
        const std::string nrText = feld(0);
        if (nrText.size() <= 2 && !nrText.empty() &&
            nrText.find_first_not_of("0123456789") == std::string::npos)
            nr = std::stoi(nrText);
        if (nr < 1 || nr > Spiele) {
            l.ablehnen(n, 1, "Nr", "\"" + nrText + "\" ist keine Spielnummer von 1 bis 13.");
            return {std::nullopt, l.fehler};
        }
        const auto i = static_cast<std::size_t>(nr);
        if (zeileVon[i] != 0) {
            l.ablehnen(n, 1, "Nr",
                       "Spiel " + nrText + " steht schon in Zeile " + std::to_string(zeileVon[i]) +
                           ".");
            return {std::nullopt, l.fehler};
        }
        zeileVon[i] = n;
        SpielEingabe& g = e.spiele[i];
        g.heim = feld(1);
        g.gast = feld(2);
        g.anpfiff = feld(3);
        for (int k = 1; k <= 3; ++k)
            g.quote[k] = feld(3 + static_cast<std::size_t>(k));
        for (std::size_t s : {1u, 2u})
            if (auto grund = teamFehler(feld(s))) {
                l.ablehnen(n, s + 1, Spalten[s], *grund);
                return {std::nullopt, l.fehler};
            }
        if (auto grund = anpfiffFehler(g.anpfiff)) {
            l.ablehnen(n, 4, Spalten[3], *grund);
            return {std::nullopt, l.fehler};
        }
        for (int k = 1; k <= 3; ++k)
            if (auto grund = quoteFehler(g.quote[k])) {
                const auto s = 3 + static_cast<std::size_t>(k);
                l.ablehnen(n, s + 1, Spalten[s], *grund);
                return {std::nullopt, l.fehler};
            }
    }
    const std::string kopf = "Die CSV-Datei \"" + std::string(datei) + "\"";
    if (art < 2)
        return {std::nullopt,
                kopf + (art == 0 ? " ist leer." : " hat nach der ersten Zeile keine Kopfzeile.") +
                    " Sie beginnt mit den Zeilen \"Spieltag;TT.MM.JJJJ\" und \"" +
                    std::string(SpieltagCsvKopf) + "\"." + Abbruch};
    std::string fehlen;
    for (int i = 1; i <= Spiele; ++i)
        if (zeileVon[static_cast<std::size_t>(i)] == 0)
            fehlen += (fehlen.empty() ? "" : ", ") + std::to_string(i);
    if (!fehlen.empty())
        return {std::nullopt,
                kopf + " enthält nicht alle 13 Spiele; es fehlt Spiel " + fehlen + "." + Abbruch};
    return {std::move(e), {}};
}

SpieltagOderFehler spieltagAusCsv(std::string_view bytes, std::string_view datei) {
    CsvEingabeOderFehler c = spieltagCsvLesen(bytes, datei);
    if (!c) return {std::nullopt, c.fehler};
    return spieltagBauen(*c.eingabe);
}

} // namespace ombrelo
