#pragma once
// The sign-distribution grid: per game how many rows carry "1", "0" and "2".
// It keeps its own counts: they are what was last written into the grid.

#include "model/Tippreihe.h"

#include <QAbstractTableModel>

namespace ombrelo {

class VerteilungsModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    void setzen(const ZeichenAnzahl& anzahl);
    void leeren() { setzen({}); }
    // the sign index shown in a grid row (0 = "1", 1 = "0", 2 = "2")
    static int zeichenDerZeile(int zeile);

private:
    ZeichenAnzahl anzahl_{};
};

} // namespace ombrelo
