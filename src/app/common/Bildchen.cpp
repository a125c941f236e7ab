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
    // drawn at 16 and at 32 pixels, so that a tool bar's larger icons stay sharp
    QIcon symbol;
    for (int groesse : {16, 32}) {
        QPixmap bild = leer(groesse, groesse);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(groesse / 16.0, groesse / 16.0);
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
        symbol.addPixmap(bild);
    }
    return symbol;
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

namespace {

// the tool bar's pictures are drawn at 32 x 32 and scaled down by the icon
constexpr int Gross = 32;

// a letter in a round blue badge
QIcon plakette(const QString& zeichen) {
    QPixmap bild = leer(Gross, Gross);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x07, 0x33, 0x5A), 1.5));
    p.setBrush(QColor(0x0E, 0x61, 0xA5));
    p.drawEllipse(QRectF(2, 2, Gross - 4, Gross - 4));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(bild.rect(), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

} // namespace

QIcon beendenSymbol() {
    // a door standing open, an arrow leading out
    QPixmap bild = leer(Gross, Gross);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(QRectF(4.5, 3.5, 15, 25));
    QPolygonF tuer;
    tuer << QPointF(4.5, 3.5) << QPointF(13.5, 7) << QPointF(13.5, 31) << QPointF(4.5, 28.5);
    p.setBrush(QColor(0x9C, 0x5B, 0x2E));
    p.drawPolygon(tuer);
    p.setBrush(QColor(0xFF, 0xD8, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(11.5, 18), 1.3, 1.3);
    const QColor gruen(0x0B, 0x8F, 0x2C);
    p.setPen(QPen(gruen, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17, 16), QPointF(25, 16));
    QPolygonF spitze;
    spitze << QPointF(24, 9.5) << QPointF(31, 16) << QPointF(24, 22.5);
    p.setPen(Qt::NoPen);
    p.setBrush(gruen);
    p.drawPolygon(spitze);
    return QIcon(bild);
}

QIcon kalenderSymbol() {
    // a calendar sheet with a red head and rows of days
    QPixmap bild = leer(Gross, Gross);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 5.5, 25, 23), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x20, 0x20));
    p.drawRect(QRectF(4.3, 6.3, 23.4, 6));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    for (int reihe = 0; reihe < 3; ++reihe)
        for (int tag = 0; tag < 4; ++tag)
            p.drawRect(QRectF(7 + tag * 5.5, 15 + reihe * 4.3, 3.2, 2.6));
    p.setBrush(QColor(0xFF, 0xAA, 0x00));
    p.drawRect(QRectF(7 + 2 * 5.5, 15 + 1 * 4.3, 3.2, 2.6));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
    p.drawLine(QPointF(22, 3), QPointF(22, 8));
    return QIcon(bild);
}

QIcon rechnerSymbol() {
    // a pocket calculator: display and a block of keys
    QPixmap bild = leer(Gross, Gross);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(QColor(0x5A, 0x64, 0x70));
    p.drawRoundedRect(QRectF(6.5, 2.5, 19, 27), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCE, 0xFF, 0x9D));
    p.drawRect(QRectF(9, 5, 14, 6));
    for (int reihe = 0; reihe < 4; ++reihe)
        for (int taste = 0; taste < 3; ++taste) {
            const bool gleich = reihe == 3 && taste == 2;
            p.setBrush(gleich ? QColor(0xFF, 0xAA, 0x00) : QColor(0xF0, 0xF0, 0xF0));
            p.drawRect(QRectF(9 + taste * 5, 13.5 + reihe * 3.8, 3.8, 2.8));
        }
    return QIcon(bild);
}

QIcon hilfeSymbol() {
    return plakette(QStringLiteral("?"));
}

QIcon infoSymbol() {
    return plakette(QStringLiteral("i"));
}

} // namespace ombrelo
