#pragma once
// The state of one run of the program: the current rows (in the main table or
// in memory as a full system too large for it), everything derived from them,
// the loaded matchday, the entered results, the slider values and the
// structure layers. It changes only through the operations below, which run
// the follow-up steps of each producer of rows in one place, and it announces
// every change by a signal. The main window's panels and the other windows
// listen; nobody repeats the follow-up steps by hand.

#include "app/common/DateiStand.h"
#include "display/Zellfarben.h"
#include "evaluate/Auswertung.h"
#include "evaluate/Ergebnisse.h"
#include "evaluate/Quotenfaktor.h"
#include "generate/SliderRegeln.h"
#include "model/Slider.h"
#include "model/Spieltag.h"
#include "model/Struktur.h"
#include "model/TErg.h"
#include "model/Tippreihe.h"
#include "model/Zufall.h"
#include "rows/ReihenTabelle.h"
#include "rows/Zwischenablage.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ombrelo {

class Lauf : public QObject {
    Q_OBJECT
public:
    // where the current rows came from; each origin has its follow-up steps
    enum class Herkunft { Generator, Vollsystem, Vew, Datei, Zwischenablage, Fremd };
    // the columns a sort command orders by
    enum class Sortierung { Richtige, Chancen, Nummer, Quotenfaktor };
    // the row texts the program writes
    enum class Format { Text, Csv, Zwischenablage };

    explicit Lauf(QObject* eltern = nullptr);
    ~Lauf() override;
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    // the run's random source; tests and the command line seed it
    Zufall zufall;

    // ---- the current rows
    // rows of the current set: the table's, or the in-memory full system's
    int reihenAnzahl() const;
    // the current set is the in-memory full system
    bool imSpeicher() const { return imSpeicher_; }
    // every current row as a cell set
    std::vector<TErg> reihenAlsMengen() const;
    // the main table G1
    const ReihenTabelle& tabelle() const { return G1_; }
    // the current rows as cell sets, as the last follow-up steps built them
    // (empty when they no longer follow the table)
    const std::vector<TErg>& tippM() const { return TippM_; }
    const ZeichenAnzahl& zeichenAnzahl() const { return anz102Real_; }
    // the last full system too large for the table
    const std::vector<TErg>& alle13er() const { return Alle13er_; }
    // what the row-count and file labels show
    const QString& reihenText() const { return reihenText_; }
    const QString& dateiText() const { return dateiText_; }
    // the current rows as one of the program's row texts; false when there is
    // nothing to write
    bool hatReihen() const;
    std::string reihenAlsText(Format format) const;

    // Puts rows into the main table with the follow-up steps of their origin
    // (numbering, sign counts, odds factors, structure, evaluation).
    void reihenSetzen(const std::vector<Tippreihe>& reihen, Herkunft herkunft,
                      const QString& dateiText);
    // A full system of n rows: in the table when rows are given, otherwise
    // held in memory as alle13er.
    void vollsystemSetzen(const std::vector<Tippreihe>& reihen, std::vector<TErg> alle13er,
                          std::uint32_t n);
    // A table read from a row file. When a game cell holds no sign the rows
    // stay to be looked at and everything derived from them is emptied.
    void tabelleSetzen(ReihenTabelle tabelle, const QString& dateiText, bool mitKeinZeichen);
    // Pasted rows (the clipboard's text already taken apart).
    void einfuegen(Einfuegen e);
    // The current rows were saved as the file of this name.
    void gespeichertAls(const QString& dateiName);
    // A whole table handed over as it is (its evaluation and odds-factor
    // columns included): the rows as cell sets, the counts and the structure
    // follow it, nothing is evaluated.
    void tabelleUebernehmen(ReihenTabelle tabelle, const QString& dateiText);
    // "Tabelle leeren"
    void leeren();
    // True when the order changed.
    bool sortieren(Sortierung nach);

    // ---- structure
    // the structure of the current rows into layer 1 again (slider rules may
    // have cleared its two-way flags)
    void tabellenStrukturNeu();
    const StrukturLagen& lagen() const { return lagen_; }
    void lageSetzen(int lage, const Struktur& s);
    SliderModell& slider() { return slider_; }
    const TSlider& sliderWerte() const { return slider_.werte(); }

    // ---- matchday and results
    bool mitSpieltag() const { return mitSpieltag_; }
    const TSpieltag& spieltag() const { return SpieltagLive_; }
    const std::string& spieltagDatei() const { return eingelesenerSpTag_; }
    // that file as it was read or last saved, to notice changes on disk
    DateiStand spieltagStand;
    const std::array<TErg, 4>& tendM() const { return TendM_; }
    const TSlider& quotenSlider() const { return QSlide_; }
    // tendency ranks given without a matchday file (pictures of the colouring)
    void tendMSetzen(const std::array<TErg, 4>& tendM);
    // a load is filling the result boxes
    bool amEinlesen() const { return amEinlesen_; }
    // results were changed and not saved
    bool neuErg() const { return NeuErg_; }
    bool sortiert14() const { return sortiert14_; }
    bool sortiert15() const { return sortiert15_; }

    // Takes a complete, valid matchday read from datei.
    void spieltagSetzen(TSpieltag neu, const std::string& datei);
    // The results were written to the matchday file as this record.
    void spieltagGespeichert(TSpieltag gespeichert);

    // what the result boxes hold ([game 1..13])
    const ErgebnisEingaben& ergebnisEingaben() const { return eingaben_; }
    // entered result signs and finished flags
    Ergebnisse ergebnisse() const;
    // The user typed into game g's result box; an empty box cannot be finished.
    void ergebnisSetzen(int g, const std::string& text);
    // The user checked or unchecked game g's finished box.
    void beendetSetzen(int g, bool beendet);
    void ergebnisseLeeren();

    // ---- evaluation and odds factors
    // "Aus- werten": Ri./Chance, the rank counts and the span
    void auswerten();
    const std::array<std::string, 5>& rangRichtige() const { return ri_; }
    const std::array<std::string, 5>& rangChancen() const { return cha_; }
    const QuotenSpanne& spanne() const { return spanne_; }
    double qfMin() const { return QFmin_; }
    double qfMax() const { return QFmax_; }

    // ---- the marking of the table's cells
    Markierung markierung() const { return markierung_; }
    void markierungSetzen(Markierung m);
    // what the main table's cells are painted by
    FarbKontext farbKontext() const;

Q_SIGNALS:
    // the table is about to change / has changed (for its model's reset)
    void tabelleWirdGeaendert();
    void tabelleGeaendert();
    void reihenGeaendert();
    void auswertungGeaendert();
    // the span of the odds factor; the gauge's range follows only with mitBereich
    void spanneGeaendert(bool mitBereich);
    void strukturGeaendert();
    void spieltagGeaendert();
    void ergebnisseGeaendert();
    void sliderGeaendert();
    // one slider's value changed (the view moves that slider)
    void sliderWertGeaendert(int g, int j);
    void markierungGeaendert();

private:
    template <typename F> void tabelleAendern(F&& f);
    // Restarbeiten: numbering, sign counts, odds factors, structure; false
    // when a cell of rows 1..n holds no sign
    bool restarbeiten(int n);
    // RestarbeitenA: the rows as cell sets and the counts, then the evaluation
    void restarbeitenA(bool mitAuswertung);
    void quotenfaktorenSchreiben();
    // structure of the current rows into layer 1
    void tabellenStruktur();
    void abgeleitetesLeeren();
    void rangLeeren();
    void spanneNeu(bool mitBereich);
    bool tabelleHatReihen() const;
    void ergebnisGeaendert();

    StrukturLagen lagen_{};
    SliderModell slider_{lagen_};

    ReihenTabelle G1_;
    std::vector<TErg> TippM_;
    ZeichenAnzahl anz102Real_{};
    std::vector<TErg> Alle13er_;
    bool imSpeicher_ = false;
    QString reihenText_, dateiText_;

    std::array<TErg, 4> TendM_{};
    TSpieltag SpieltagLive_;
    std::string eingelesenerSpTag_;
    TSlider QSlide_{};
    double QFmin_ = 0, QFmax_ = 0;
    QuotenSpanne spanne_;
    std::array<std::string, 5> ri_{}, cha_{};

    ErgebnisEingaben eingaben_{};
    Markierung markierung_ = Markierung::BaenkeUndZW;

    bool mitSpieltag_ = false;
    bool amEinlesen_ = false;
    bool NeuErg_ = false;
    bool sortiert14_ = false;
    bool sortiert15_ = false;
};

} // namespace ombrelo
