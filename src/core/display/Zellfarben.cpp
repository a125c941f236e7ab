#include "display/Zellfarben.h"

#include "display/Zahlformat.h"
#include "model/Zelltext.h"

#include <charconv>
#include <cmath>

namespace ombrelo {
namespace {

Farbe strukturFarbe(const Struktur& s, int g) {
    if (s.Bank[static_cast<std::size_t>(g)]) return BankFarbe;
    if (s.ZW[static_cast<std::size_t>(g)]) return ZWFarbe;
    return Weiss;
}

ZellStil spielZelle(const FarbKontext& k, int g, std::string_view text, bool mitErgebnis) {
    ZellStil st;
    st.ausrichtung = Ausrichtung::Mitte;
    const bool zeichen = !KeinTZ(text);
    if (k.markierung == Markierung::TendenzABC) {
        if (!zeichen) return st;
        const int zelle =
            tr13_102[static_cast<std::size_t>(g)][static_cast<std::size_t>(zeichenIndex(text[0]))];
        int rang = 1;
        while (rang <= 3 && !k.TendM[static_cast<std::size_t>(rang)].enthaelt(zelle))
            ++rang;
        st.hintergrund = defABCCol[static_cast<std::size_t>(rang)];
        st.text = defABCfont[static_cast<std::size_t>(rang)];
        return st;
    }
    st.hintergrund = strukturFarbe(k.struktur, g);
    const std::string& erg = k.ergebnis[static_cast<std::size_t>(g)];
    if (!mitErgebnis || !zeichen || erg.empty()) return st;
    const bool gleich = text == erg;
    if (k.beendet[static_cast<std::size_t>(g)]) {
        st.hintergrund = gleich ? ErgebnisRichtig : ErgebnisFalsch;
        st.text = Weiss;
        st.fett = true;
    } else {
        st.hintergrund = gleich ? VorlaeufigGleich : VorlaeufigAnders;
    }
    return st;
}

// "Ri." and "Chance": the rank colours for 10..13, white otherwise. A cell
// that is no number is painted white rather than failing the repaint.
ZellStil rangZelle(std::string_view text) {
    ZellStil st;
    st.ausrichtung = Ausrichtung::Mitte;
    st.hintergrund = Weiss;
    const std::string_view t = trimmen(text);
    int v = 0;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fehler == std::errc{} && ende == t.data() + t.size() && v >= 10 && v <= 13)
        st.hintergrund = RangCol[static_cast<std::size_t>(v)];
    return st;
}

} // namespace

int QFKlasse(double x) {
    if (x < 1) return 1;
    if (x < 5) return 2;
    if (x < 10) return 3;
    if (x < 25) return 4;
    if (x > 80) return 7;
    if (x > 65) return 6;
    return 5;
}

ZellStil QFZellstil(std::string_view text) {
    ZellStil st;
    const auto x = leseDezimal(text);
    if (!x || std::isnan(*x)) return st; // empty or unreadable: plain
    const int kl = QFKlasse(*x);
    st.hintergrund = QFarben[static_cast<std::size_t>(kl)];
    st.text = (kl <= 2 || kl >= 6) ? Weiss : Schwarz;
    st.ausrichtung = Ausrichtung::Rechts;
    return st;
}

ZellStil G1Zellstil(const FarbKontext& k, int spalte, std::string_view text) {
    if (spalte >= 1 && spalte <= Spiele) return spielZelle(k, spalte, text, true);
    if (text.empty()) return {};
    if (spalte == 14 || spalte == 15) return rangZelle(text);
    if (spalte == 16) return QFZellstil(text);
    return {};
}

ZellStil GridsZellstil(const FarbKontext& k, int spalte, std::string_view text) {
    if (text.empty()) return {};
    if (spalte >= 1 && spalte <= Spiele) return spielZelle(k, spalte, text, false);
    if (spalte == 14) return QFZellstil(text);
    return {};
}

ZellStil G2Zellstil(const Struktur& lage, int spalte, std::string_view text) {
    ZellStil st;
    st.ausrichtung = Ausrichtung::Mitte;
    if (!text.empty())
        st.hintergrund = spalte >= 1 && spalte <= Spiele ? strukturFarbe(lage, spalte) : Weiss;
    return st;
}

ZellStil RangZellstil(int spalte) {
    ZellStil st;
    if (spalte < 1 || spalte > 4) return st;
    st.hintergrund = RangCol[static_cast<std::size_t>(14 - spalte)];
    st.fett = true;
    st.ausrichtung = Ausrichtung::Mitte;
    return st;
}

} // namespace ombrelo
