#pragma once
// Paints the cells of a row table. Column 0 (row numbers, or the signs of the
// distribution grid) looks like a heading; game columns show the table's
// structure: banker and two-way games get their colour, three-ways stay white.

#include "model/Struktur.h"

#include <QStyledItemDelegate>

namespace ombrelo {

class KopfspalteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class ReihenDelegate : public KopfspalteDelegate {
    Q_OBJECT
public:
    // lage: the structure layer the table is coloured by; it must outlive the delegate
    ReihenDelegate(const Struktur& lage, QObject* eltern = nullptr);

    // the background of a game column 1..13
    QColor spielFarbe(int spiel) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const Struktur& lage_;
};

} // namespace ombrelo
