// Launchers of the windows "Eigenes System" and "Gewinnchancen", and all they
// take from the main window: the one place to re-wire when the run state
// changes shape.

#include "app/main/TFMain.h"

#include "app/common/Starter.h"
#include "app/systems/TFChancen.h"
#include "app/systems/TFSystem.h"

#include <QLabel>

namespace ombrelo {

SystemeAnbindung TFMain::systemeAnbindung() {
    SystemeAnbindung a;
    a.sliderWerte = [this] { return lauf_.slider.werte(); };
    // the full system is the current set while the note says the table cannot hold it
    a.imSpeicher = [this] { return !Pzuviel->isHidden() && !lauf_.Alle13er.empty(); };
    a.reihen = [this, imSpeicher = a.imSpeicher] {
        std::vector<Tippreihe> reihen;
        if (imSpeicher()) {
            reihen.reserve(lauf_.Alle13er.size());
            for (TErg e : lauf_.Alle13er)
                if (const auto r = ergZuReihe(e)) reihen.push_back(*r);
            return reihen;
        }
        for (int z = 1; z <= lauf_.G1.zeilen(); ++z)
            if (Tippreihe r; lauf_.G1.reihe(z, r)) reihen.push_back(r);
        return reihen;
    };
    a.reihenKennung = [this, imSpeicher = a.imSpeicher] {
        std::uint64_t h = 0xCBF29CE484222325ull;
        auto mische = [&h](std::uint64_t x) { h = (h ^ x) * 0x100000001B3ull; };
        if (imSpeicher()) {
            mische(lauf_.Alle13er.size());
            mische(lauf_.Alle13er.front().bits());
            mische(lauf_.Alle13er.back().bits());
            return h;
        }
        mische(static_cast<std::uint64_t>(lauf_.G1.zeilen()));
        for (int z = 1; z <= lauf_.G1.zeilen(); ++z)
            if (Tippreihe r; lauf_.G1.reihe(z, r))
                mische(reihenCode(r) + 1);
            else
                mische(0);
        return h;
    };
    a.spieltag = [this]() -> std::optional<TSpieltag> {
        if (!lauf_.mitSpieltag) return std::nullopt;
        return lauf_.SpieltagLive;
    };
    a.ergebnisse = [this] { return ergebnisse(); };
    a.inDieTabelle = [this](const std::vector<Tippreihe>& reihen) {
        reihenInG1(reihen);
        Restarbeiten(static_cast<int>(reihen.size()));
        LDatei->setText(QStringLiteral("Eigenes System"));
    };
    return a;
}

void TFMain::FSystemClick() {
    fensterStarten<TFSystem>(QStringLiteral("FSystem"),
                             [this] { return new TFSystem(dialoge_, systemeAnbindung(), this); });
}

void TFMain::FChancenClick() {
    fensterStarten<TFChancen>(QStringLiteral("FChancen"),
                              [this] { return new TFChancen(dialoge_, systemeAnbindung(), this); });
}

} // namespace ombrelo
