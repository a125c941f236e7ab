#pragma once
// A row table with its sign-distribution grid, as each result tab of the
// special window shows it: 15 columns ("Tipp", the games, "QF"), coloured by
// the sliders' structure (layer 3) or the tendency ranks, never by results.
// Rows held only in memory are covered by its own "zu hoch" panel.

#include "display/Zellfarben.h"
#include "model/Struktur.h"
#include "model/TErg.h"
#include "model/Tippreihe.h"

#include <QFrame>

#include <array>

class QLabel;
class QTableView;

namespace ombrelo {

class GridsModell;
class VerteilungsModell;

class TFfrGrids : public QFrame {
    Q_OBJECT
public:
    // data rows shown at once
    static constexpr int SichtbareReihen = 16;
    // rows of a new frame: the heading and 12 numbered empty rows
    static constexpr int StartReihen = 12;

    // lage (layer 3) and TendM are read at every repaint and must outlive the frame.
    TFfrGrids(const Struktur& lage, const std::array<TErg, 4>& TendM, QWidget* eltern = nullptr);

    GridsModell& g1Modell() { return *g1Modell_; }
    const VerteilungsModell& g2Modell() const { return *g2Modell_; }

    // The counts into G2; the font shrinks when the largest would not fit.
    void verteilungZeigen(const ZeichenAnzahl& anzahl);

    // the marking choice of the owning window; a change repaints the table
    Markierung markierung() const { return markierung_; }
    void setzeMarkierung(Markierung m);

    void zuHochZeigen(bool zeigen);

    // what the cells are painted by
    FarbKontext farbKontext() const;

    QTableView* g1;
    QTableView* G2;
    QLabel* Pzuviel;

private:
    const Struktur& lage_;
    const std::array<TErg, 4>& TendM_;
    Markierung markierung_ = Markierung::BaenkeUndZW;
    GridsModell* g1Modell_;
    VerteilungsModell* g2Modell_;
};

} // namespace ombrelo
