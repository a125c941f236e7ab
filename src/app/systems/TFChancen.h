#pragma once
// The window "Gewinnchancen": what the current rows are worth inside the
// structure of the sliders and with the matchday's tendencies: the guarantee,
// per rank the outcomes, the probabilities and the expected winning rows, and
// a bar chart of the probabilities. Recomputed in the background whenever
// the rows, the sliders, the matchday or a result change.

#include "app/systems/SystemeAnbindung.h"
#include "systems/Garantie.h"

#include <QFutureWatcher>
#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;
class QTimer;

namespace ombrelo {

class Dialoge;

// Bars of the probabilities per rank on a logarithmic scale (they lie
// orders of magnitude apart).
class ChancenBalken : public QWidget {
public:
    explicit ChancenBalken(QWidget* eltern = nullptr);
    void setzen(const std::optional<Gewinnchancen>& c);
    QSize sizeHint() const override { return {360, 180}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::optional<Gewinnchancen> chancen_;
};

class TFChancen : public QWidget {
    Q_OBJECT
public:
    TFChancen(Dialoge& dialoge, SystemeAnbindung anbindung, QWidget* eltern = nullptr);
    ~TFChancen() override;

    // from the start of a computation until its figures are shown
    bool rechnet() const { return rechnet_; }
    const std::optional<Gewinnchancen>& chancen() const { return chancen_; }

public Q_SLOTS:
    // the rows, the sliders, the matchday or a result changed
    void neuBerechnen();

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct Eingaben {
        std::vector<Tippreihe> reihen;
        bool imSpeicher = false;
        ZeichenMasken struktur{};
        bool mitStruktur = false;
        Wahrscheinlichkeiten w{};
        Ergebnisse ergebnisse{};
        bool mitSpieltag = false;
    };
    // a fingerprint of everything the figures depend on
    std::uint64_t kennung() const;
    void pruefen();
    void fertig();
    void zeigen();

    Dialoge& dialoge_;
    SystemeAnbindung anbindung_;
    QLabel* LReihen = nullptr;
    QLabel* LStruktur = nullptr;
    QLabel* LGarantie = nullptr;
    QLabel* LSpieltag = nullptr;
    QTableWidget* GChancen = nullptr;
    ChancenBalken* Balken = nullptr;
    QTimer* beobachter_ = nullptr;

    QFutureWatcher<Gewinnchancen> watcher_;
    std::uint64_t berechnet_ = 0; // kennung() of the figures shown or in work
    bool nochmal_ = false;
    bool rechnet_ = false;
    Eingaben laufend_;
    std::optional<Gewinnchancen> chancen_;
};

} // namespace ombrelo
