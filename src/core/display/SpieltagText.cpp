#include "display/SpieltagText.h"

#include "model/Datum.h"

#include <cstdio>

namespace ombrelo {

ZeitAnzeige zeitAnzeige(const TSpieltag& s, int i) {
    if (s.spEnde[i])
        return {std::to_string(s.ergebnis[i][1]) + " : " + std::to_string(s.ergebnis[i][2]),
                ToreStil};
    if (std::string t = anpfiffText(s.anpfiff[i]); !t.empty()) return {std::move(t), AnpfiffStil};
    if (s.auslosung[i]) return {"gelost", GelostStil};
    return {};
}

ErgebnisAnzeige ergebnisAnzeige(const TSpieltag& s, int i) {
    ErgebnisAnzeige e;
    e.beendet = s.spEnde[i];
    if (s.spEnde[i]) e.text = std::to_string(s.toto[i]);
    if (s.auslosung[i]) e.hintergrund = LosFarbe;
    return e;
}

std::string paarungText(const TSpieltag& s, int i) {
    return s.team[i][1] + " - " + s.team[i][2];
}

RangStil tendenzStil(int rang) {
    const auto r = static_cast<std::size_t>(rang >= 1 && rang <= 4 ? rang : 3);
    return {defABCCol[r], defABCfont[r]};
}

std::string anpfiffText(double anpfiff) {
    if (!(anpfiff > 0)) return {};
    std::string wochentag, zeit;
    DateundTimeSplit(anpfiff, wochentag, zeit);
    return wochentag.empty() ? std::string() : wochentag + " " + zeit;
}

std::string SpieltagSpanne(double datum) {
    const auto a = kalendertagVon(datum);
    const auto b = kalendertagVon(datum + 1);
    if (!a || !b) return {};
    const auto z = [](int n) { return std::to_string(n); };
    if (a->monat == b->monat)
        return z(a->tag) + "./" + z(b->tag) + "." + z(b->monat) + "." + z(b->jahr);
    return z(a->tag) + "." + z(a->monat) + "./" + z(b->tag) + "." + z(b->monat) + "." + z(b->jahr);
}

std::string LTagText(double datum) {
    const auto t = kalendertagVon(datum);
    if (!t) return {};
    char b[32];
    std::snprintf(b, sizeof b, "%02d.%02d.%04d", t->tag, t->monat, t->jahr);
    return b;
}

} // namespace ombrelo
