#include "app/common/ReihenModell.h"

#include "app/common/Text.h"

namespace ombrelo {

ReihenModell::ReihenModell(ReihenTabelle& tabelle, QObject* eltern)
    : QAbstractTableModel(eltern), tabelle_(tabelle), aenderbar_(&tabelle) {}

ReihenModell::ReihenModell(const ReihenTabelle& tabelle, QObject* eltern)
    : QAbstractTableModel(eltern), tabelle_(tabelle) {}

int ReihenModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : tabelle_.zeilen();
}

int ReihenModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : ReihenTabelle::Spalten;
}

QVariant ReihenModell::data(const QModelIndex& index, int rolle) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
        return qs(tabelle_.zelle(index.row() + 1, index.column()));
    case Qt::TextAlignmentRole:
        // the odds factor is a decimal number and reads best aligned right
        return index.column() == ReihenTabelle::SpalteQF ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                         : int(Qt::AlignCenter);
    default:
        return {};
    }
}

QString ReihenModell::ueberschrift(int spalte) {
    switch (spalte) {
    case ReihenTabelle::SpalteNr:
        return QStringLiteral("Tipp");
    case ReihenTabelle::SpalteRi:
        return QStringLiteral("Ri.");
    case ReihenTabelle::SpalteChance:
        return QStringLiteral("Chance");
    case ReihenTabelle::SpalteQF:
        return QStringLiteral("QF");
    default:
        return QString::number(spalte);
    }
}

QVariant ReihenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rolle != Qt::DisplayRole || abschnitt < 0) return {};
    if (richtung == Qt::Vertical)
        return abschnitt < rowCount() ? QVariant(abschnitt + 1) : QVariant();
    return abschnitt < columnCount() ? QVariant(ueberschrift(abschnitt)) : QVariant();
}

void ReihenModell::farbenNeu() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::BackgroundRole});
}

} // namespace ombrelo
