#pragma once
// The 39 sliders of the main window as a model: the rules that keep a game's
// three values consistent, run exactly as nested change handlers would run
// them (a rule that sets another slider runs that slider's rules first, to
// their end), and the colours those handlers paint, the last one winning.

#include "display/Farben.h"
#include "model/Slider.h"
#include "model/Struktur.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ombrelo {

struct SliderStruktur {
    Struktur lage; // layer 3
    int B = 0, Z = 0, D = 13;
    std::uint32_t N = 1594323;
    int VEWindex = 0;
};

// Structure, full-system size and matching reduced system of the 39 values.
SliderStruktur MehrwegeSlider(const TSlider& werte);

// Captions that follow the structure.
std::string vollCaption(std::uint32_t n);
std::string vewCaption(int vewIndex);

// Structure of the rows of a table (layer m); false and nothing changed when
// the first cell is empty. Cells that are no number throw KonvertierFehler.
class ReihenTabelle;
bool Mehrwege(const ReihenTabelle& tabelle, Struktur& lage);

class SliderModell {
public:
    explicit SliderModell(StrukturLagen& lagen);

    int wert(int g, int j) const { return werte_.v[g][j]; }
    const TSlider& werte() const { return werte_; }

    // Sets a slider as the user or the program does: clamps to 0..36; when
    // the value really changes, the rules run.
    void setze(int g, int j, int wert);

    Farbe labelFarbe(int g, int j) const { return label_[g][j]; }
    bool labelTextWeiss(int g, int j) const { return sliderTextWeiss(labelWert_[g][j]); }
    Farbe paarungFarbe(int g) const { return paarung_[g]; }

    // all 39 to 12, game by game, sign index 0, 1, 2
    void einDrittel();
    // one game to 12 in slip order "1", "0", "2"
    void einDrittelSpiel(int g);
    // Applies a whole record as a position file is applied: the structure is
    // recomputed once at the end.
    void uebernehmen(const TSlider& werte);

    // the structure as last computed
    const SliderStruktur& struktur() const { return struktur_; }
    void strukturNeu();

    bool maches = true;
    // told after every real value change (the view moves its slider)
    std::function<void(int g, int j)> beiWert;
    // told after the structure was recomputed
    std::function<void(const SliderStruktur&)> beiStruktur;

private:
    void trackMusterChange(int g, int b);

    StrukturLagen& lagen_;
    TSlider werte_;
    std::array<std::array<Farbe, 3>, Spiele + 1> label_{};
    std::array<std::array<int, 3>, Spiele + 1> labelWert_{};
    std::array<Farbe, Spiele + 1> paarung_{};
    SliderStruktur struktur_;
};

} // namespace ombrelo
