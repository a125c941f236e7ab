#include "app/common/ZuHoch.h"

#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QTableView>

namespace ombrelo {

QString zuHochText() {
    return QStringLiteral("Die Anzahl der gebildeten Reihen ist zu hoch, um sie anzuzeigen. Sie "
                          "sind intern gespeichert und können gefiltert werden.");
}

QLabel* zuHochPanel(QWidget* eltern, const QTableView* tabelle) {
    auto* p = new QLabel(zuHochText(), eltern);
    p->setObjectName(QStringLiteral("Pzuviel"));
    p->setWordWrap(true);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setMargin(16);
    p->setAutoFillBackground(true);
    zuHochAnpassen(p, tabelle);
    p->hide();
    return p;
}

void zuHochAnpassen(QLabel* p, const QTableView* tabelle) {
    const int rahmen = tabelle->frameWidth();
    const int kopf = tabelle->horizontalHeader()->height() + rahmen;
    p->setGeometry(tabelle->x() + rahmen, tabelle->y() + kopf, tabelle->width() - 2 * rahmen,
                   tabelle->height() - kopf - rahmen);
}

} // namespace ombrelo
