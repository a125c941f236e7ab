#include "app/common/ZuHoch.h"

#include <QLabel>
#include <QString>

namespace ombrelo {

QString zuHochText() {
    return QStringLiteral("Die Anzahl der gebildeten Reihen ist zu hoch, um sie anzuzeigen. Sie "
                          "sind intern gespeichert und können gefiltert werden.");
}

QLabel* zuHochPanel(QWidget* eltern) {
    auto* p = new QLabel(zuHochText(), eltern);
    p->setObjectName(QStringLiteral("Pzuviel"));
    p->setWordWrap(true);
    p->setAlignment(Qt::AlignCenter);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setMargin(16);
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

} // namespace ombrelo
