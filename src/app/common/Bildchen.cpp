#include "app/common/Bildchen.h"

#include <QPainter>
#include <QPainterPath>

namespace ombrelo {
namespace {

QPixmap leer(int breite, int hoehe) {
    QPixmap p(breite, hoehe);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

QPixmap gesicht(bool lachend, int groesse) {
    QPixmap bild = leer(groesse, groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal g = groesse;
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
    p.setBrush(lachend ? QColor(0xFF, 0xD8, 0x30) : QColor(0x9C, 0xC8, 0xF0));
    p.drawEllipse(QRectF(0.5, 0.5, g - 1, g - 1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const qreal auge = g * 0.09;
    p.drawEllipse(QPointF(g * 0.34, g * 0.38), auge, auge * 1.3);
    p.drawEllipse(QPointF(g * 0.66, g * 0.38), auge, auge * 1.3);
    p.setPen(QPen(Qt::black, qMax(1.0, g / 14), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath mund;
    if (lachend) {
        mund.moveTo(g * 0.27, g * 0.58);
        mund.quadTo(g * 0.5, g * 0.88, g * 0.73, g * 0.58);
    } else {
        mund.moveTo(g * 0.30, g * 0.76);
        mund.quadTo(g * 0.5, g * 0.56, g * 0.70, g * 0.76);
    }
    p.drawPath(mund);
    return bild;
}

QIcon positionsSymbol() {
    QPixmap bild = leer(16, 16);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 12, 10));
    p.fillRect(QRectF(2, 4, 11, 2.5), QColor(0x2A, 0x5C, 0xAA));
    // the pin that holds the window in place
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.5, 5), 3, 3);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
    p.drawLine(QPointF(11.5, 8), QPointF(11.5, 11));
    return QIcon(bild);
}

QIcon textSymbol(const QString& text, const QColor& farbe) {
    QPixmap bild = leer(16, 16);
    QPainter p(&bild);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(text.size() > 1 ? 10 : 14);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(bild.rect(), Qt::AlignCenter, text);
    return QIcon(bild);
}

} // namespace ombrelo
