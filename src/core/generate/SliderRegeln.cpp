#include "generate/SliderRegeln.h"

#include "display/Zahlformat.h"
#include "generate/Vew.h"
#include "model/Zelltext.h"
#include "rows/ReihenTabelle.h"

#include <bit>
#include <set>

namespace ombrelo {

SliderStruktur MehrwegeSlider(const TSlider& werte) {
    SliderStruktur s;
    for (int g = 1; g <= Spiele; ++g) {
        int mitte = 0;
        for (int j = 0; j < 3; ++j) {
            if (werte.v[g][j] == 36) s.lage.Bank[g] = true;
            if (werte.v[g][j] >= 1 && werte.v[g][j] <= 35) ++mitte;
        }
        s.lage.ZW[g] = mitte == 2;
    }
    s.B = s.lage.baenke();
    s.Z = s.lage.zweiwege();
    s.D = Spiele - s.B - s.Z;
    s.VEWindex = vewPassend(s.Z, s.D);
    s.N = kombinationen(s.Z, s.D);
    return s;
}

std::string vollCaption(std::uint32_t n) {
    return formatGanz(n) + " Tippreihen als Voll-System generieren";
}

std::string vewCaption(int vewIndex) {
    if (vewIndex < 1 || vewIndex > VEWAnzahl) return "x Tippreihen aus VEW-System generieren";
    return std::to_string(VEW[vewIndex].TR) + " Tippreihen aus VEW-System generieren";
}

bool Mehrwege(const ReihenTabelle& tabelle, Struktur& lage) {
    if (tabelle.zeilen() < 1 || tabelle.leer(1, 1)) return false;
    lage.leeren();
    for (int s = 1; s <= Spiele; ++s) {
        // the signs seen as bits 0..2; any other number a cell holds counts too
        std::set<int> andere;
        unsigned zeichen = 0;
        for (int r = 1; r <= tabelle.zeilen(); ++r) {
            int j = tabelle.zeichen(r, s);
            if (j < 0) j = StrInInteger(tabelle.zelle(r, s));
            if (j >= 0 && j <= 2)
                zeichen |= 1u << j;
            else
                andere.insert(j);
            if (zeichen == 7 && andere.empty()) break;
        }
        const std::size_t n = static_cast<std::size_t>(std::popcount(zeichen)) + andere.size();
        if (n == 1)
            lage.Bank[s] = true;
        else if (n == 2)
            lage.ZW[s] = true;
    }
    return true;
}

SliderModell::SliderModell(StrukturLagen& lagen) : lagen_(lagen), werte_(sliderAlle(SliderStart)) {
    for (int g = 1; g <= Spiele; ++g) {
        label_[g].fill(Farben[SliderStart]);
        labelWert_[g].fill(SliderStart);
        paarung_[g] = Weiss;
    }
    struktur_ = MehrwegeSlider(werte_);
    lagen_[LageSlider] = struktur_.lage;
}

void SliderModell::setze(int g, int j, int wert) {
    wert = sliderKlemmen(wert);
    if (g < 1 || g > Spiele || j < 0 || j > 2 || werte_.v[g][j] == wert) return;
    werte_.v[g][j] = wert;
    if (beiWert) beiWert(g, j);
    trackMusterChange(g, j);
}

void SliderModell::trackMusterChange(int g, int b) {
    const int v = werte_.v[g][b];
    lagen_[LageTabelle].ZW[g] = false;
    paarung_[g] = Weiss;
    label_[g][b] = Farben[v];
    labelWert_[g][b] = v;

    auto& w = werte_.v[g];
    if (v == 36) {
        for (int j = 0; j < 3; ++j)
            if (j != b) setze(g, j, 0);
        paarung_[g] = BankFarbe;
    } else {
        int mitte = 0, nullen = 0;
        for (int j = 0; j < 3; ++j) {
            mitte += w[j] >= 1 && w[j] <= 35;
            nullen += w[j] == 0;
        }
        if (mitte == 2) {
            paarung_[g] = ZWFarbe;
        } else if (nullen == 2) {
            for (int j = 0; j < 3; ++j)
                if (w[j] > 0) {
                    setze(g, j, 36);
                    break;
                }
        } else if (nullen == 1) {
            for (int j = 0; j < 3; ++j)
                if (w[j] == 36) setze(g, j, 28);
            paarung_[g] = ZWFarbe;
            lagen_[LageSlider].ZW[g] = true;
            lagen_[LageSlider].Bank[g] = false;
        }
    }
    if (maches) strukturNeu();
}

void SliderModell::strukturNeu() {
    struktur_ = MehrwegeSlider(werte_);
    lagen_[LageSlider] = struktur_.lage;
    if (beiStruktur) beiStruktur(struktur_);
}

void SliderModell::einDrittel() {
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            setze(g, j, SliderStart);
}

void SliderModell::einDrittelSpiel(int g) {
    for (int j : {1, 0, 2})
        setze(g, j, SliderStart);
}

void SliderModell::uebernehmen(const TSlider& neu) {
    maches = false;
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            setze(g, j, neu.v[g][j]);
    maches = true;
    strukturNeu();
}

} // namespace ombrelo
