#pragma once
// The row filter window "FFilter": takes rows (from the main window, a tab of
// the special window, the merge workbench, a file or the clipboard), removes
// those that fail the active tests, and shows the rest with the counts of
// what each test removed and their sign distribution. The tests are the
// core's (filter/Filter.h); the congruence test runs in a worker.

#include "display/Zellfarben.h"
#include "filter/Filter.h"
#include "model/Struktur.h"
#include "model/Zufall.h"
#include "rows/ReihenTabelle.h"

#include <QFutureWatcher>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableView;
class QToolButton;

namespace ombrelo {

class Dialoge;
class GridsModell;
class VerteilungsModell;

// What the window reads from the run: the loaded matchday's tendencies and
// ranks, and a seed for its own random source. The launcher sets these; it is
// the window's only contact with the run state.
struct FilterLaufZugang {
    std::function<bool()> mitSpieltag = [] { return false; };
    std::function<std::array<TErg, 4>()> TendM = [] { return std::array<TErg, 4>{}; };
    std::function<Tendenzen()> tendenz = [] { return Tendenzen{}; };
    std::function<std::uint64_t()> saat;
};

class TFFilter : public QWidget {
    Q_OBJECT
public:
    explicit TFFilter(Dialoge& dialoge, FilterLaufZugang zugang = {}, QWidget* eltern = nullptr);
    ~TFFilter() override; // stops and joins a running congruence test

    // ---- Entry points for other windows -----------------------------------
    // Rows of another window's table (rows 1..n, signs in columns 1..13, the
    // odds-factor text in the store's column 16): they fill G1 with their row
    // numbers and odds factors, lage becomes the window's structure,
    // LReihen := anzahlText (the plain row count when empty), LDatei :=
    // herkunft. spanne is the source's odds-factor range for the sliders;
    // without one it is computed from the rows when a matchday is loaded.
    // An empty table is refused with "Es gibt nichts zu filtern."; a game
    // cell without a sign is refused with the row and column, and the window
    // keeps what it had. True when the rows arrived.
    bool reihenUebernehmen(const ReihenTabelle& reihen, const Struktur& lage,
                           const QString& anzahlText = {}, const QString& herkunft = {},
                           std::optional<QFSpanne> spanne = {});
    // A whole full system held only in memory (the main window's when its
    // table cannot show it): G1 is cleared, LDatei "Reihen im Speicher",
    // LReihen the count, and `Pzuviel` is shown; filtering works on these rows.
    void speicherUebernehmen(std::vector<TErg> alle);
    // Rows as text (the merge workbench): parsed as pasted text is, LDatei
    // := herkunft. True when rows arrived.
    bool textUebernehmen(const QString& text, const QString& herkunft);

    // ---- Commands ----------------------------------------------------------
    void BFilter2Click(); // "Jetzt filtern"
    void BOpen1Click();   // "Tippreihen einlesen..."
    void BPasteClick();   // "Zwischenablage einlesen..."
    void BGridDelClick(); // clears G1 (the row store stays)
    void BSaveClick();    // "Tippreihen speichern..."
    void BSave2Click();   // "Im CSV-Format speichern..."
    void BCopy2Click();   // "Reihen in die Zwischenablage"
    void BFilterOpenClick();
    void BFiltersaveClick();
    void Image5Click();
    // reads a parameter file as "Parameter öffnen..." does; true when applied
    bool parameterOeffnen(const QString& pfad);

    // the settings the controls show
    FilterEinstellungen einstellungen() const;
    void einstellungenSetzen(const FilterEinstellungen& e);

    bool filtertGerade() const { return laeuft_; }
    const std::vector<TErg>& ergebnis() const { return ergebnis_; }
    const Struktur& lage() const { return lage2_; }
    const GridsModell& g1Modell() const { return *g1Modell_; }
    const GridsModell& g2Modell() const { return *g2Modell_; }
    const VerteilungsModell& g3Modell() const { return *g3Modell_; }
    const TZVerteilungErgebnis& verteilung() const { return verteilung_; }

Q_SIGNALS:
    // the result of a filtering is shown (also when it is too large to show)
    void gefiltert();

private:
    // construction (TFFilter.cpp)
    QWidget* eingabeBauen();
    QWidget* einstellungenBauen();
    QWidget* ergebnisBauen();
    QGroupBox* zaehlBoxBauen(QGroupBox* box, const char* kopf, int erstesSpin,
                             const char* const zeilen[3], const int panels[4]);
    QGroupBox* quotenBoxBauen();
    QGroupBox* kongruenzBoxBauen();
    QLabel* zaehlPanel(int i);
    void ausfuehren(const std::function<void()>& ablauf);

    // arrivals (TFFilter_Eingabe.cpp)
    // G1 as read or pasted becomes the row store; false when a game cell
    // holds no sign (reported, nothing changed)
    bool tabelleAnnehmen(ReihenTabelle tabelle, const QString& herkunft, bool reihenZahlSetzen,
                         std::optional<Struktur> lage, std::optional<QFSpanne> spanne,
                         const QString& anzahlText);
    void sliderBereicheSetzen(QFSpanne s);
    bool laeuftMeldung();

    // filtering (TFFilter_Filtern.cpp)
    void panelsZeigen(const FilterStand& s);
    void kongruenzStarten(FilterStand stand);
    void ergebnisZeigen(FilterStand stand);
    void verteilungZeigen();
    void sperren(bool laeuft);
    ReihenTabelle ergebnisTabelle() const;
    bool nichtsZuSpeichern();
    void speichern(const QString& titel, const QString& filter, const QString& endung, bool csv);

    FarbKontext farbKontext() const;

    Dialoge& dialoge_;
    FilterLaufZugang zugang_;
    Struktur lage2_;
    // the rows that arrived last (ungefM, or the full system in memory)
    std::shared_ptr<const std::vector<TErg>> ungefM_;
    std::vector<TErg> ergebnis_;
    TZVerteilungErgebnis verteilung_;
    Markierung markierung_ = Markierung::BaenkeUndZW;

    // the congruence test in its worker
    bool laeuft_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> prozent_{0};
    FilterStand laufStand_;
    Zufall zufall_; // the window's own, seeded from the run's
    QFutureWatcher<KongruenzErgebnis>* waechter_ = nullptr;

    GridsModell* g1Modell_ = nullptr;
    GridsModell* g2Modell_ = nullptr;
    VerteilungsModell* g3Modell_ = nullptr;

    QTableView* G1 = nullptr;
    QTableView* g2 = nullptr;
    QTableView* G3 = nullptr;
    QLabel* Pzuviel = nullptr;
    QLabel* PZuviel2 = nullptr;
    QLabel* LDatei = nullptr;
    QLabel* LReihen = nullptr;
    QLabel* LDatei2 = nullptr;
    QLabel* LDatei3 = nullptr;
    QLabel* LReihen3 = nullptr;
    QButtonGroup* RGMark = nullptr;

    QGroupBox* GRTZ = nullptr;
    QGroupBox* GrTen = nullptr;
    QGroupBox* GRQF = nullptr;
    QGroupBox* GrKon = nullptr;
    // [1..6][1..2]: "spin" + i + j
    std::array<std::array<QSpinBox*, 3>, 7> TZspins{};
    std::array<QSlider*, 3> SliderQF{}; // [1] sliderQF1, [2] sliderQF2
    QSlider* SliderKon = nullptr;
    QLabel* PMin = nullptr;
    QLabel* PMax = nullptr;
    QLabel* PKon = nullptr;
    QProgressBar* Bar1 = nullptr;
    std::array<QLabel*, 14> PRausse{}; // [1..13]

    QPushButton* BFilter2 = nullptr;
    QPushButton* BOpen1 = nullptr;
    QPushButton* BPaste = nullptr;
    QToolButton* BGridDel = nullptr;
    QPushButton* BSave = nullptr;
    QPushButton* BSave2 = nullptr;
    QPushButton* BCopy2 = nullptr;
    QPushButton* BFilterOpen = nullptr;
    QPushButton* BFiltersave = nullptr;
    QToolButton* Image5 = nullptr;
};

// The address Image5 opens: the setting "Filter"/"Webseite" of the options
// file, else the environment variable OMBRELO_FILTER_WEBSEITE, else the help
// page of the filter.
QString filterWebseite();
// Image5 of the filter and the merge workbench: opens that address in the
// desktop's browser, else the message that a connection is needed.
void webseiteZeigen(Dialoge& dialoge, QWidget* eltern);

} // namespace ombrelo
