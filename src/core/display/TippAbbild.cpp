#include "display/TippAbbild.h"

#include "model/Datum.h"

#include <stdexcept>

namespace ombrelo {

TippAbbild tippAbbildZaehlen(const ReihenTabelle& tabelle) {
    TippAbbild a;
    a.reihen = tabelle.zeilen();
    for (int r = 1; r <= tabelle.zeilen(); ++r)
        for (int g = 1; g <= Spiele; ++g) {
            const int j = tabelle.zeichen(r, g);
            if (j < 0)
                throw std::invalid_argument("Zeile " + std::to_string(r) + ", Spalte " +
                                            std::to_string(g) + ": kein Tippzeichen");
            ++a.anzahl[g][j];
        }
    for (int g = 1; g <= Spiele; ++g) {
        int zeichen = 0;
        for (int n : a.anzahl[g])
            zeichen += n > 0 ? 1 : 0;
        a.struktur.Bank[g] = zeichen == 1;
        a.struktur.ZW[g] = zeichen == 2;
    }
    return a;
}

Farbe anzahlFarbe(const Struktur& s, int g) {
    if (s.Bank[g]) return LSpArtCol[1];
    if (s.ZW[g]) return LSpArtCol[2];
    return LSpArtCol[3];
}

std::string strukturText(std::string_view wort, int n) {
    std::string t(wort);
    t += ' ';
    if (n != 0) t += std::to_string(n);
    return t;
}

std::string abbildAnstoss(double anpfiff) {
    std::string tag, zeit;
    DateundTimeSplit(anpfiff, tag, zeit);
    if (tag.empty() && zeit.empty()) return {};
    return tag + ' ' + zeit;
}

} // namespace ombrelo
