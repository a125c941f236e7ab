#pragma once
// Paints a table's cells by one of the colouring rules of the core
// (Zellfarben.h): background, text colour, weight and alignment. What the
// rules read from the window (marking, structure, results, tendency ranks)
// comes from a source that is asked once per repaint of the table, not once
// per cell.

#include "app/common/KopfspalteDelegate.h"
#include "display/Zellfarben.h"

#include <functional>
#include <string_view>

class QAbstractItemView;

namespace ombrelo {

class ZellstilDelegate : public KopfspalteDelegate {
    Q_OBJECT
public:
    using Quelle = std::function<FarbKontext()>;
    using Regel = std::function<ZellStil(const FarbKontext&, int spalte, std::string_view text)>;

    // Becomes the table's delegate. Column 0 looks like a heading when
    // kopfspalte is set; every other column is painted by the rule.
    ZellstilDelegate(QAbstractItemView* tabelle, Quelle quelle, Regel regel,
                     bool kopfspalte = true);

    // The option a cell is painted with, from the state as it is now.
    QStyleOptionViewItem zellOption(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void stilSetzen(QStyleOptionViewItem* option, const QModelIndex& index,
                    const FarbKontext& kontext) const;

    QAbstractItemView* tabelle_;
    Quelle quelle_;
    Regel regel_;
    bool kopfspalte_;
    QObject* sichtfeld_; // the table's viewport, only compared
    FarbKontext kontext_;
};

// The rules with the signature the delegate takes.
ZellStil g1Regel(const FarbKontext& k, int spalte, std::string_view text);
ZellStil gridsRegel(const FarbKontext& k, int spalte, std::string_view text);
// the distribution grids read only the context's structure
ZellStil g2Regel(const FarbKontext& k, int spalte, std::string_view text);

} // namespace ombrelo
