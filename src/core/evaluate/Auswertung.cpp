#include "evaluate/Auswertung.h"

#include "rows/Restarbeiten.h"

namespace ombrelo {

ErgebnisMengen ErgebnisMengenVon(const Ergebnisse& erg) {
    ErgebnisMengen m;
    for (int g = 1; g <= Spiele; ++g) {
        if (!hatZeichen(erg[g])) continue;
        const int zelle = tr13_102[g][erg[g].zeichen];
        if (istBeendet(erg[g])) {
            m.GZMg.hinzu(zelle);
            --m.offeneSpiele;
        } else {
            m.GZMo.hinzu(zelle);
        }
    }
    return m;
}

Auswertung Auswerten(std::span<const TErg> TippM, const Ergebnisse& erg) {
    Auswertung a;
    a.mengen = ErgebnisMengenVon(erg);
    a.richtige.resize(TippM.size());
    a.chancen.resize(TippM.size());
    for (std::size_t i = 0; i < TippM.size(); ++i) {
        const int ri = Richtige(TippM[i], a.mengen);
        const int ch = Chancen(TippM[i], a.mengen);
        a.richtige[i] = static_cast<std::uint8_t>(ri);
        a.chancen[i] = static_cast<std::uint8_t>(ch);
        ++a.richtigeAnzahl[ri];
        ++a.chancenAnzahl[ch];
    }
    return a;
}

std::optional<Auswertung> Auswerten(ReihenTabelle& t, std::vector<TErg>& TippM,
                                    const Ergebnisse& erg) {
    if (t.zeilen() < 1 || t.leer(1, 1)) return std::nullopt;
    ZeichenAnzahl anz{}; // the table's sign counts are not the evaluation's to change
    TippMfuellen(t, TippM, anz);
    Auswertung a = Auswerten(TippM, erg);
    const bool mitRi = a.mengen.mitZeichen();
    const bool mitChance = a.mengen.offeneSpiele > 0;
    for (int r = 1; r <= t.zeilen(); ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        t.setzeZahl(r, ReihenTabelle::SpalteRi, mitRi ? a.richtige[i] : -1);
        t.setzeZahl(r, ReihenTabelle::SpalteChance, mitChance ? a.chancen[i] : -1);
    }
    return a;
}

RangZeile GRiTexte(const Auswertung& a) {
    RangZeile z{std::string(GRiTitel)};
    for (int p = 1; p <= 4; ++p)
        z[p] = std::to_string(a.richtigeAnzahl[14 - p]);
    return z;
}

RangZeile GChaTexte(const Auswertung& a) {
    RangZeile z{std::string(GChaTitel)};
    if (a.mengen.offeneSpiele > 0)
        for (int p = 1; p <= 4; ++p)
            z[p] = std::to_string(a.chancenAnzahl[14 - p]);
    return z;
}

} // namespace ombrelo
