#pragma once
// The row-table panel: the main row table G1 with the note that lies over it
// while a full system is held in memory only, the row count and file name,
// the sort and empty commands, and the sign-distribution grid G2 with the
// choice of marking.

#include "app/common/ZellstilDelegate.h"
#include "model/Tippreihe.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QTableView;
class QToolButton;

namespace ombrelo {

class ReihenModell;
class VerteilungsModell;

class ReihenPanel : public QWidget {
    Q_OBJECT
public:
    // farben: what the cells of both tables are painted by
    ReihenPanel(ReihenModell* g1Modell, VerteilungsModell* g2Modell,
                const ZellstilDelegate::Quelle& farben, QWidget* eltern = nullptr);

    // the row count and file labels, the note, the sign counts
    void zeigen(const QString& anzahl, const QString& datei, bool imSpeicher,
                const ZeichenAnzahl& zeichen);
    // colours may have changed, texts not
    void neuMalen();
    // 0 "Bänke und ZW", 1 "Tendenz A B C"
    int markierung() const;

    QTableView* G1 = nullptr;
    QLabel* Pzuviel = nullptr;
    QTableView* G2 = nullptr;
    QLabel* LReihen = nullptr;
    QLabel* LDatei = nullptr;
    QToolButton* BSortier14 = nullptr;
    QToolButton* BSortier15 = nullptr;
    QToolButton* bsSkinSpeedButton8 = nullptr;
    QToolButton* bsSkinSpeedButton9 = nullptr;
    QToolButton* BGridDel = nullptr;
    QButtonGroup* RGMark = nullptr;

Q_SIGNALS:
    void markierungGewaehlt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* tabelleBauen(ReihenModell* modell, const ZellstilDelegate::Quelle& farben);
    // the number column as wide as the highest row number needs
    void nummernBreite();
    QWidget* knoepfeBauen();
    QWidget* markierungBauen();

    ZeichenAnzahl zeichen_{};
};

} // namespace ombrelo
