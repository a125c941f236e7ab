#pragma once
// Everything a matchday load puts on the main window, computed from the
// record alone: per game the pairing, the three tendency panels, the result
// and finished boxes and the time panel; the date label; the slider values
// for "Slider-Werte nach Quoten"; and the tendency-rank cell sets TendM.

#include "display/SpieltagText.h"
#include "evaluate/Ergebnisse.h"
#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/TErg.h"

#include <array>
#include <string>

namespace ombrelo {

struct TendenzPanel {
    std::string text; // whole percent
    Farbe hintergrund = Weiss;
    Farbe schrift = Schwarz;
};

struct SpielAnzeige {
    std::string paarung;
    Eins<TendenzPanel, 3> tendenz; // [sign position 1..3]
    ErgebnisAnzeige ergebnis;
    ZeitAnzeige zeit;
};

struct SpieltagAnzeige {
    Eins<SpielAnzeige, Spiele> spiele;
    std::string LTag;
    TSlider QSlide;
    std::array<TErg, 4> TendM{};
};

SpieltagAnzeige spieltagAnzeige(const TSpieltag& s);

// The result and finished boxes as a load leaves them, read the way the
// evaluation and the odds-factor span read the boxes: a finished game with
// its sign, every other game without one (its stored sign is not shown).
Ergebnisse ergebnisseNachLaden(const TSpieltag& s);

} // namespace ombrelo
