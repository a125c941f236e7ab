#pragma once
// Everything the windows "Eigenes System" and "Gewinnchancen" take from the
// main window and its run state, and the one thing they give back. The
// launcher fills it; nothing else in these windows knows the main window.

#include "evaluate/Ergebnisse.h"
#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/Tippreihe.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ombrelo {

struct SystemeAnbindung {
    std::function<TSlider()> sliderWerte;
    // the current rows: the main table's, or the full system held in memory
    std::function<std::vector<Tippreihe>()> reihen;
    std::function<bool()> imSpeicher;
    // changes whenever the current rows change; cheap to ask
    std::function<std::uint64_t()> reihenKennung;
    // the loaded matchday; nothing before the first load
    std::function<std::optional<TSpieltag>()> spieltag;
    std::function<Ergebnisse()> ergebnisse;
    // puts rows into the main table as the VEW button does
    std::function<void(const std::vector<Tippreihe>&)> inDieTabelle;
};

} // namespace ombrelo
