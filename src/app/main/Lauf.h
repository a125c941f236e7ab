#pragma once
// The state of one run of the program, owned by the main window; the other
// windows get a reference to it.

#include "app/common/DateiStand.h"
#include "generate/SliderRegeln.h"
#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/Struktur.h"
#include "model/TErg.h"
#include "model/Tippreihe.h"
#include "model/Zufall.h"
#include "rows/ReihenTabelle.h"

#include <array>
#include <string>
#include <vector>

namespace ombrelo {

struct Lauf {
    Lauf();
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // Bank/ZW: 1 main table, 2 filter window, 3 sliders, 4 tip picture
    StrukturLagen lagen{};
    // the 39 sliders and their rules; writes layer 3 (and clears two-ways of layer 1)
    SliderModell slider{lagen};

    // the main row table, store of record of the current rows
    ReihenTabelle G1;
    // derived from G1: the rows as cell sets, and the signs per game
    std::vector<TErg> TippM;
    ZeichenAnzahl anz102Real{};
    // the last full system too large for the table
    std::vector<TErg> Alle13er;

    Zufall zufall;

    // cells of tendency rank A, B, C ([1..3]) of the loaded matchday
    std::array<TErg, 4> TendM{};
    // the loaded matchday; replaced only by a complete, valid load
    TSpieltag SpieltagLive;
    std::string eingelesenerSpTag; // its file (UTF-8); saving writes there
    DateiStand spieltagStand;      // that file as it was read or last saved
    // slider values from the matchday's tendencies ("Slider-Werte nach Quoten")
    TSlider QSlide{};
    // odds factors: of the rows last written into G1, and the matchday's span
    double QFmin = 0, QFmax = 0;
    double QFSptmin = 0, QFSptmax = 0, QFjetzt = 0;

    bool mitSpieltag = false; // a matchday has been loaded since start
    bool eingelesen = false;
    bool amEinlesen = false;
    bool NeuErg = false;     // results were changed and not saved
    bool sortiert14 = false; // the table is sorted by right signs
    bool sortiert15 = false; // ... or by chance
};

} // namespace ombrelo
