// Launchers of the windows "Eigenes System" and "Gewinnchancen", and all they
// take from the main window: the one place to re-wire when the run state
// changes shape.

#include "app/main/TFMain.h"

#include "app/common/Starter.h"
#include "app/systems/TFChancen.h"
#include "app/systems/TFSystem.h"

namespace ombrelo {

SystemeAnbindung TFMain::systemeAnbindung() {
    SystemeAnbindung a;
    a.sliderWerte = [this] { return lauf_.sliderWerte(); };
    a.imSpeicher = [this] { return lauf_.imSpeicher(); };
    a.reihen = [this] {
        std::vector<Tippreihe> reihen;
        for (TErg e : lauf_.reihenAlsMengen())
            if (const auto r = ergZuReihe(e)) reihen.push_back(*r);
        return reihen;
    };
    // the window recomputes on the run state's signals; this only tells it
    // whether what it showed is still current
    a.reihenKennung = [this] {
        std::uint64_t h = 0xCBF29CE484222325ull;
        auto mische = [&h](std::uint64_t x) { h = (h ^ x) * 0x100000001B3ull; };
        if (lauf_.imSpeicher()) {
            // a full system is known by its size and its ends
            const std::vector<TErg>& alle = lauf_.alle13er();
            mische(alle.size());
            if (!alle.empty()) {
                mische(alle.front().bits());
                mische(alle.back().bits());
            }
            return h;
        }
        const ReihenTabelle& t = lauf_.tabelle();
        mische(static_cast<std::uint64_t>(t.zeilen()));
        for (int z = 1; z <= t.zeilen(); ++z)
            if (Tippreihe r; t.reihe(z, r))
                mische(reihenCode(r) + 1);
            else
                mische(0);
        return h;
    };
    a.spieltag = [this]() -> std::optional<TSpieltag> {
        if (!lauf_.mitSpieltag()) return std::nullopt;
        return lauf_.spieltag();
    };
    a.ergebnisse = [this] { return lauf_.ergebnisse(); };
    // with the VEW system's follow-up steps: odds factors and evaluation
    a.inDieTabelle = [this](const std::vector<Tippreihe>& reihen) {
        lauf_.reihenSetzen(reihen, Lauf::Herkunft::Vew, QStringLiteral("Eigenes System"));
    };
    return a;
}

void TFMain::FSystemClick() {
    fensterStarten<TFSystem>(QStringLiteral("FSystem"),
                             [this] { return new TFSystem(dialoge_, systemeAnbindung(), this); });
}

void TFMain::FChancenClick() {
    fensterStarten<TFChancen>(QStringLiteral("FChancen"), [this] {
        auto* f = new TFChancen(dialoge_, systemeAnbindung(), this);
        // recomputed whenever what it describes changes
        for (auto signal : {&Lauf::reihenGeaendert, &Lauf::sliderGeaendert,
                            &Lauf::spieltagGeaendert, &Lauf::ergebnisseGeaendert})
            connect(&lauf_, signal, f, &TFChancen::neuBerechnen);
        return f;
    });
}

} // namespace ombrelo
