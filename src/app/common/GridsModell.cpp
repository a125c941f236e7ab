#include "app/common/GridsModell.h"

#include "app/common/Text.h"

namespace ombrelo {

GridsModell::GridsModell(int zeilen, QObject* eltern)
    : QAbstractTableModel(eltern), tabelle_(zeilen) {
    tabelle_.nummerieren();
}

int GridsModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : tabelle_.zeilen();
}

int GridsModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : Spalten;
}

QVariant GridsModell::data(const QModelIndex& index, int rolle) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
        return qs(tabelle_.zelle(index.row() + 1, speicherSpalte(index.column())));
    case Qt::TextAlignmentRole:
        return index.column() == SpalteQF ? int(Qt::AlignRight | Qt::AlignVCenter)
                                          : int(Qt::AlignCenter);
    default:
        return {};
    }
}

QString GridsModell::ueberschrift(int spalte) {
    if (spalte == 0) return QStringLiteral("Tipp");
    if (spalte == SpalteQF) return QStringLiteral("QF");
    return QString::number(spalte);
}

QVariant GridsModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rolle != Qt::DisplayRole || abschnitt < 0) return {};
    if (richtung == Qt::Vertical)
        return abschnitt < rowCount() ? QVariant(abschnitt + 1) : QVariant();
    return abschnitt < Spalten ? QVariant(ueberschrift(abschnitt)) : QVariant();
}

} // namespace ombrelo
