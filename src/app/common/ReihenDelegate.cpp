#include "app/common/ReihenDelegate.h"

#include "app/common/Farbe.h"

namespace ombrelo {

void KopfspalteDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == 0) option->backgroundBrush = option->palette.button();
}

ReihenDelegate::ReihenDelegate(const Struktur& lage, QObject* eltern)
    : KopfspalteDelegate(eltern), lage_(lage) {}

QColor ReihenDelegate::spielFarbe(int spiel) const {
    if (lage_.Bank[spiel]) return qFarbe(BankFarbe);
    if (lage_.ZW[spiel]) return qFarbe(ZWFarbe);
    return qFarbe(Weiss);
}

void ReihenDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    KopfspalteDelegate::initStyleOption(option, index);
    const int c = index.column();
    if (c >= 1 && c <= Spiele) {
        option->backgroundBrush = spielFarbe(c);
        option->palette.setColor(QPalette::Text, Qt::black);
    }
}

} // namespace ombrelo
