#pragma once
// The main window: 13 game strips with the sliders, the tip structure, the
// commands that produce rows, and the main row table. It owns the run's state.
// The commands are split by group over TFMain_*.cpp.

#include "app/main/Lauf.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

namespace ombrelo {

class Dialoge;
class ReihenDelegate;
class ReihenModell;
class TFrfrSlide;
class VerteilungsModell;

class TFMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFMain(Dialoge& dialoge, QWidget* eltern = nullptr);
    ~TFMain() override;

    Lauf& lauf() { return lauf_; }
    const ReihenModell& g1Modell() const { return *g1Modell_; }
    const VerteilungsModell& g2Modell() const { return *g2Modell_; }

    // Slider commands (TFMain_Slider.cpp)
    void BDreiwegeClick();
    void BDWClick(int spiel);
    void RGforClick();
    // item of RGfor: 0 "Slider", 1 "Tippreihen"
    int strukturQuelle() const;

    // Generator and full system (TFMain_Generieren.cpp)
    void BGenerierClick();
    void BVollClick();
    // finishing steps after n new rows were written into G1
    void Restarbeiten(int n);
    // finishing steps after G1 was filled from a file or a system
    void RestarbeitenA(bool auswerten);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // construction (TFMain.cpp)
    QWidget* linkeSpalteBauen();
    QWidget* rechteSpalteBauen();
    QGroupBox* strukturBoxBauen();
    QGroupBox* generatorBoxBauen();
    QGroupBox* systemBoxBauen();
    QWidget* tabelleBauen();
    QWidget* verteilungBauen();
    // the sign counts into G2
    void verteilungZeigen(const ZeichenAnzahl& anzahl);

    // runs a command; an error it does not handle ends in the error box
    void ausfuehren(const std::function<void()>& ablauf);
    void verbinde(QAbstractButton* knopf, void (TFMain::*befehl)());

    // sliders and structure display (TFMain_Slider.cpp)
    void sliderVerbinden();
    void sliderStrukturZeigen(const SliderStruktur& s);
    void strukturZahlenZeigen(int baenke, int zweiwege, int dreiwege);
    // structure of G1 into layer 1; the display follows when it shows the rows
    void tabellenStruktur();

    // generator (TFMain_Generieren.cpp)
    bool EEAnzKeyPress(QKeyEvent* taste);
    int anzahlLesen() const;
    void reihenInG1(const std::vector<Tippreihe>& reihen);
    void quotenfaktorenSchreiben();
    void auswerten();

    Dialoge& dialoge_;
    Lauf lauf_;
    ReihenModell* g1Modell_ = nullptr;
    VerteilungsModell* g2Modell_ = nullptr;
    ReihenDelegate* g1Delegate_ = nullptr;

    std::array<TFrfrSlide*, Spiele + 1> strips_{};
    QPushButton* BDreiwege = nullptr;
    QLabel* LDatei2 = nullptr;

    QButtonGroup* RGfor = nullptr;
    QLabel* PB = nullptr;
    QLabel* PZW = nullptr;
    QLabel* PDW = nullptr;
    QLabel* PAnz = nullptr;

    QLineEdit* EEAnz = nullptr;
    QPushButton* BGenerier = nullptr;
    QPushButton* BVoll = nullptr;
    QPushButton* BVEW = nullptr;
    QComboBox* comboVEW = nullptr;
    QCheckBox* cbOriginal = nullptr;

    QTableView* G1 = nullptr;
    QLabel* Pzuviel = nullptr;
    QTableView* G2 = nullptr;
    QTableWidget* GRi = nullptr;
    QTableWidget* GCha = nullptr;
    QLabel* LReihen = nullptr;
    QLabel* LDatei = nullptr;
};

} // namespace ombrelo
