#pragma once
// The window "Eigenes System": searches a small system with a guaranteed
// 12 (or 11) right signs for the structure of the sliders, in the background
// while the main window stays usable, and hands the rows to the main table.

#include "app/systems/SystemeAnbindung.h"
#include "systems/SystemSuche.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QWidget>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

namespace ombrelo {

class Dialoge;

class TFSystem : public QWidget {
    Q_OBJECT
public:
    TFSystem(Dialoge& dialoge, SystemeAnbindung anbindung, QWidget* eltern = nullptr);
    ~TFSystem() override;

    void BSuchenClick();
    void BStoppClick();
    void BTabelleClick();
    // from "Suchen" until the result is shown
    bool sucht() const { return sucht_; }
    const std::vector<Tippreihe>& gefunden() const { return gefunden_; }

    // the structure of the sliders as it is now
    void strukturZeigen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fortschrittZeigen();
    void sucheFertig();
    void anhalten(); // stops a running search and waits for it

    Dialoge& dialoge_;
    SystemeAnbindung anbindung_;
    QLabel* LStruktur = nullptr;
    QRadioButton* RBGarantie12 = nullptr;
    QRadioButton* RBGarantie11 = nullptr;
    QSpinBox* SESekunden = nullptr;
    QPushButton* BSuchen = nullptr;
    QPushButton* BStopp = nullptr;
    QProgressBar* PBSuche = nullptr;
    QLabel* LBeste = nullptr;
    QLabel* LGarantie = nullptr;
    QPushButton* BTabelle = nullptr;
    QTimer* uhr_ = nullptr;

    QFutureWatcher<SystemErgebnis> watcher_;
    std::atomic<bool> stop_{false};
    bool sucht_ = false;
    std::atomic<std::size_t> beste_{0};
    QElapsedTimer laufzeit_;
    int budgetSekunden_ = 0;
    std::vector<Tippreihe> gefunden_;
};

} // namespace ombrelo
