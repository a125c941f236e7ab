#include "app/main/DateiKnoepfe.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ombrelo {
namespace {

QPushButton* knopf(const QString& name, const QString& text) {
    auto* k = new QPushButton(text);
    k->setObjectName(name);
    return k;
}

} // namespace

DateiKnoepfe::DateiKnoepfe(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("PDateien"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(3);
    // two lines each in a slightly smaller font, so that the five fit under
    // the distribution grid
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * 0.9);
    setFont(schrift);
    BOpen1 = knopf(QStringLiteral("BOpen1"), QStringLiteral("Tippreihen\neinlesen..."));
    BPaste = knopf(QStringLiteral("BPaste"), QStringLiteral("Zwischenablage\neinlesen"));
    BSave = knopf(QStringLiteral("BSave"), QStringLiteral("Tippreihen\nspeichern..."));
    BSave2 = knopf(QStringLiteral("BSave2"), QStringLiteral("Im CSV-Format\nspeichern..."));
    BCopy2 = knopf(QStringLiteral("BCopy2"), QStringLiteral("Tippreihen in die\nZwischenablage"));
    for (QPushButton* k : {BOpen1, BPaste, BSave, BSave2, BCopy2})
        h->addWidget(k, 1);
}

} // namespace ombrelo
