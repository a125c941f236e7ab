/*
 * Draws two 16 x 16 icons with QPainter on transparent pixmaps: a camera made of a body, a top bar
 * and a two-ring lens, and two overlapping sheets for copying.
 */
#include "app/picture/AbbildSymbole.h"

#include <QPainter>
#include <QPixmap>

namespace ombrelo {
namespace {

QPixmap leer(int groesse) {
    QPixmap p(groesse, groesse);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QIcon kameraSymbol() {
    QPixmap bild = leer(16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x45, 0x45, 0x45));
    // The small bar on top, drawn first so the rounded body covers its lower edge.
    p.drawRect(QRectF(5, 2.5, 6, 2.5));
    p.drawRoundedRect(QRectF(1, 4, 14, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 9), 3.6, 3.6);
    p.setBrush(QColor(0x0E, 0x61, 0xA5));
    p.drawEllipse(QPointF(8, 9), 2.2, 2.2);
    return QIcon(bild);
}

QIcon kopierSymbol() {
    QPixmap bild = leer(16);
    QPainter p(&bild);
    p.setPen(QPen(QColor(0x45, 0x45, 0x45), 1));
    p.setBrush(QColor(0xE7, 0xE7, 0xCB));
    p.drawRect(1, 1, 9, 10);
    p.setBrush(Qt::white);
    // The second sheet, drawn later, covers the first sheet's lower right corner.
    p.drawRect(5, 4, 9, 10);
    return QIcon(bild);
}

} // namespace ombrelo
