#pragma once
// The 15-column row table of the filter and special windows: column 0 the
// row number, 1..13 the signs, 14 the odds factor. It keeps its rows in a
// row store of its own (whose odds-factor column is 16) and, like the main
// table's model, changes them only in bulk resets.

#include "rows/ReihenTabelle.h"

#include <QAbstractTableModel>

namespace ombrelo {

class GridsModell : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Spalten = 15;
    static constexpr int SpalteQF = 14;

    // data rows, numbered 1..zeilen
    explicit GridsModell(int zeilen, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    // the store's column of a table column
    static int speicherSpalte(int spalte) {
        return spalte == SpalteQF ? ReihenTabelle::SpalteQF : spalte;
    }
    const ReihenTabelle& tabelle() const { return tabelle_; }

    // Runs f on the store inside one model reset (also when f throws).
    template <typename F> void aendern(F&& f) {
        beginResetModel();
        struct Ende {
            GridsModell& m;
            ~Ende() { m.endResetModel(); }
        } ende{*this};
        f(tabelle_);
    }

    // "Tipp", the game numbers, "QF"
    static QString ueberschrift(int spalte);

private:
    ReihenTabelle tabelle_;
};

} // namespace ombrelo
