#include "app/common/VerteilungsModell.h"

namespace ombrelo {

int VerteilungsModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : 3;
}

int VerteilungsModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : Spiele + 1;
}

int VerteilungsModell::zeichenDerZeile(int zeile) {
    return ResultTrans[zeile + 1];
}

QVariant VerteilungsModell::data(const QModelIndex& index, int rolle) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rolle != Qt::DisplayRole) return {};
    const int j = zeichenDerZeile(index.row());
    if (index.column() == 0) return QString(QChar(zeichenChar(j)));
    const int n = anzahl_[index.column()][j];
    return n == 0 ? QString() : QString::number(n);
}

QVariant VerteilungsModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (rolle != Qt::DisplayRole || richtung != Qt::Horizontal) return {};
    if (abschnitt == 0) return QStringLiteral("Tipp");
    if (abschnitt > 0 && abschnitt <= Spiele) return QString::number(abschnitt);
    return {};
}

void VerteilungsModell::setzen(const ZeichenAnzahl& anzahl) {
    beginResetModel();
    anzahl_ = anzahl;
    endResetModel();
}

} // namespace ombrelo
