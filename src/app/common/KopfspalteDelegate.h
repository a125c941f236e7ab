#pragma once
// Column 0 of a row table (row numbers, or the signs of the distribution
// grid) looks like a heading.

#include <QStyledItemDelegate>

namespace ombrelo {

class KopfspalteDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace ombrelo
