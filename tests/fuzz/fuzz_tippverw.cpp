// Any bytes as the merge workbench's fields: the input split at NUL bytes
// into the left field, the right field, and a search and a replacement text.
// The hashed comparisons agree with the quadratic ones on small fields; the
// replacement agrees with a plain scan; lines, separators and the texts for
// saving and filtering come out without fault and consistent.

#include "rows/Tippverw.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ombrelo;

bool gleich(const FusionErgebnis& a, const FusionErgebnis& b) {
    return a.links == b.links && a.rechts == b.rechts && a.mitte == b.mitte &&
           a.doppelt == b.doppelt;
}

std::string ersetztSchlicht(std::string_view text, std::string_view alt, std::string_view neu) {
    if (alt.empty() || text.empty()) return std::string(text);
    std::string r;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, alt.size()) == alt) {
            r += neu;
            i += alt.size();
        } else {
            r += text[i++];
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view eingabe(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> teil;
    std::size_t anfang = 0;
    for (std::size_t p = eingabe.find('\0'); teil.size() < 3 && p != std::string_view::npos;
         p = eingabe.find('\0', anfang)) {
        teil.push_back(eingabe.substr(anfang, p - anfang));
        anfang = p + 1;
    }
    teil.push_back(eingabe.substr(anfang));
    teil.resize(4);
    const std::string_view links = teil[0], rechts = teil[1], alt = teil[2], neu = teil[3];

    // the quadratic reference is only affordable on small fields
    const bool klein = links.size() + rechts.size() <= 4096;
    const DoppelteErgebnis d = doppelteLoeschen(links);
    if (klein) {
        const DoppelteErgebnis w = woertlich::doppelteLoeschen(links);
        if (d.text != w.text || d.geloescht != w.geloescht) __builtin_trap();
    }
    if (d.geloescht < 0) __builtin_trap();
    (void)doppelteMeldung(d.geloescht);

    if (!fusionLeerMeldung(links, rechts)) {
        const FusionErgebnis f = zusammenfuehren(links, rechts);
        const FusionErgebnis g = gemeinsameAuflisten(links, rechts);
        if (klein) {
            if (!gleich(f, woertlich::zusammenfuehren(links, rechts))) __builtin_trap();
            if (!gleich(g, woertlich::gemeinsameAuflisten(links, rechts))) __builtin_trap();
        }
        if (f.doppelt < 0 || g.doppelt < 0) __builtin_trap();
    }

    if (NeuStringReplace(links, alt, neu) != ersetztSchlicht(links, alt, neu)) __builtin_trap();

    const std::vector<std::string_view> zeilen = feldZeilen(links);
    if (zeilenAnzahl(links) != static_cast<int>(zeilen.size())) __builtin_trap();
    for (std::string_view z : zeilen)
        if (z.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
    // joined and split again: the same lines, unless an empty last line is swallowed
    if (zeilen.empty() || !zeilen.back().empty())
        if (feldZeilen(feldText(zeilen)) != zeilen) __builtin_trap();

    const int trenner = feldTrenner(links);
    if (trenner < 0 || trenner >= static_cast<int>(ers.size())) __builtin_trap();

    const std::string feld = dateiAlsFeldText(rechts);
    if (feld.find_first_of(";\t,\r") != std::string::npos) __builtin_trap();
    const std::string angehaengt = anhaengen(links, feld);
    if (!links.empty() && !feld.empty() && angehaengt.size() < links.size() + feld.size())
        __builtin_trap();

    for (SpeicherFormat format : {SpeicherFormat::Text, SpeicherFormat::Csv}) {
        const SpeicherErgebnis s = speicherText(links, format);
        if (s.fehlerZeile && (*s.fehlerZeile < 1 || *s.fehlerZeile > zeilenAnzahl(s.feld)))
            __builtin_trap();
        if (!s.bytes.empty() && s.bytes.substr(s.bytes.size() - 2) != "\r\n") __builtin_trap();
    }
    const FilterUebergabe u = filterUebergabe(links);
    if (u.fehlerZeile && !u.reihen.empty()) __builtin_trap();
    if (u.zwischenablage.find(' ') != std::string::npos) __builtin_trap();
    return 0;
}
