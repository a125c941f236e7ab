#pragma once
// The strip of one game in the main window: number, kick-off, pairing, the
// three tendency panels, and the sliders "1", "0", "2", each right of its sign
// label. The sliders show the slider model; the main window wires them.

#include <QFrame>

#include <QFont>

#include <array>

class QLabel;
class QPushButton;
class QSlider;

namespace ombrelo {

class SliderModell;
struct SpielAnzeige;

class TFrfrSlide : public QFrame {
    Q_OBJECT
public:
    static constexpr int Breite = 550;
    static constexpr int Hoehe = 40;

    TFrfrSlide(int spiel, const SliderModell& slider, QWidget* eltern = nullptr);

    int spiel() const { return spiel_; }

    // Moves slider j to the model's value without telling anyone.
    void wertZeigen(int j);
    // Sign labels and pairing panel in the model's colours.
    void farbenZeigen();
    // The pairing text, in a smaller font when long club names would not fit.
    void paarungSetzen(const QString& text);
    // What a loaded matchday says of this game: pairing, tendencies, kick-off.
    void spielZeigen(const SpielAnzeige& a);

    QLabel* PNr;
    QLabel* PZeit;
    QLabel* PPaarung;
    std::array<QLabel*, 4> PQ{};      // [1..3]
    std::array<QLabel*, 3> P102{};    // per sign index
    std::array<QSlider*, 3> tracks{}; // per sign index
    QPushButton* BDW;

private:
    QFont paarungSchrift_;
    int spiel_;
    const SliderModell& slider_;
};

} // namespace ombrelo
