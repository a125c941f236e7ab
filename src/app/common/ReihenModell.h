#pragma once
// The main row table as Qt sees it: a thin view over the row store, which
// stays the store of record. Changes to the store are bulk resets, never
// signals per cell, so a table of 99,999 rows refreshes in one step.

#include "rows/ReihenTabelle.h"

#include <QAbstractTableModel>

namespace ombrelo {

class ReihenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReihenModell(ReihenTabelle& tabelle, QObject* eltern = nullptr);
    // A view over a table someone else changes; its owner calls vorAenderung
    // and nachAenderung around every change.
    explicit ReihenModell(const ReihenTabelle& tabelle, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    const ReihenTabelle& tabelle() const { return tabelle_; }

    // Runs f on the store inside one model reset (also when f throws).
    template <typename F> void aendern(F&& f) {
        Q_ASSERT(aenderbar_);
        Zuruecksetzen z(*this);
        f(*aenderbar_);
    }
    void vorAenderung() { beginResetModel(); }
    void nachAenderung() { endResetModel(); }

    // The colours of the cells may have changed (structure), not their text.
    void farbenNeu();

    static QString ueberschrift(int spalte);

private:
    struct Zuruecksetzen {
        explicit Zuruecksetzen(ReihenModell& m) : m(m) { m.beginResetModel(); }
        ~Zuruecksetzen() { m.endResetModel(); }
        ReihenModell& m;
    };

    const ReihenTabelle& tabelle_;
    ReihenTabelle* aenderbar_ = nullptr;
};

} // namespace ombrelo
