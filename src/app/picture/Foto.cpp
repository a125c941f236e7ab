/*
 * Renders a panel off-screen into an image, stamps the product mark near its lower right corner
 * and opens the result in a new TFAbbild; it also encodes pictures as JPEG or PNG bytes. The two
 * photo variants differ only in what they cut: rows at the bottom or columns at the right.
 */
#include "app/picture/Foto.h"

#include "app/common/Text.h"
#include "app/picture/TFAbbild.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace ombrelo {

QImage panelBild(QWidget* panel, int breite, int hoehe) {
    QWidget* fenster = panel->window();
    // A window that was never shown has no layout yet; polishing it and activating its layout give
    // the panel and its children their geometry before rendering.
    if (!fenster->isVisible()) {
        fenster->ensurePolished();
        if (QLayout* l = fenster->layout()) l->activate();
    }
    // At least 1 x 1, so a zero or negative size still gives an image; the ratio 1 keeps one image
    // pixel per logical pixel, and the fill is the background for any area beyond the panel.
    QImage bild(std::max(1, breite), std::max(1, hoehe), QImage::Format_RGB32);
    bild.setDevicePixelRatio(1.0);
    bild.fill(panel->palette().color(panel->backgroundRole()));
    panel->render(&bild, QPoint(), QRegion(0, 0, breite, hoehe),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return bild;
}

void produktZeichen(QImage& bild, int x, int y) {
    QPainter p(&bild);
    QFont f = p.font();
    // pixels, not points: the mark has the same size on every screen; it
    // shrinks until it fits between x and the right edge
    f.setBold(false);
    const int platz = bild.width() - x - 2;
    // Tries 10, 9, 8 and 7 pixels and keeps the first size that fits, or 7 if none does; a
    // 300-wide picture with x at 225 leaves 73 pixels.
    for (int pixel = 10; pixel >= 7; --pixel) {
        f.setPixelSize(pixel);
        if (QFontMetrics(f).horizontalAdvance(fensterTitel()) <= platz) break;
    }
    p.setFont(f);
    p.setPen(QColor(0x45, 0x45, 0x45));
    p.drawText(QRect(x, y, bild.width(), bild.height()), Qt::AlignLeft | Qt::AlignTop,
               fensterTitel());
}

QImage panelFotoBild(QWidget* panel, int cutBottom, int markUp) {
    const int breite = panel->width();
    const int hoehe = panel->height() - cutBottom;
    QImage bild = panelBild(panel, breite, hoehe);
    // For example, a 400 x 300 panel with cutBottom 0 and markUp 36 gives a 400 x 300 picture with
    // the mark at 325, 264.
    produktZeichen(bild, breite - MarkeLinks, hoehe - markUp);
    return bild;
}

QImage panelFoto2Bild(QWidget* panel, int cutRight, int markLeft, int markUp) {
    const int breite = panel->width() - cutRight;
    const int hoehe = panel->height();
    QImage bild = panelBild(panel, breite, hoehe);
    produktZeichen(bild, breite - markLeft, hoehe - markUp);
    return bild;
}

TFAbbild* PanelFoto(Dialoge& dialoge, QWidget* panel, const QString& caption, int cutBottom,
                    int markUp) {
    auto* f = new TFAbbild(dialoge, panelFotoBild(panel, cutBottom, markUp), caption, true);
    f->show();
    return f;
}

TFAbbild* PanelFoto2(Dialoge& dialoge, QWidget* panel, const QString& caption, int cutRight,
                     int markLeft, int markUp) {
    // Quality controls appear only when no columns were added, that is when cutRight is 0 or more.
    auto* f = new TFAbbild(dialoge, panelFoto2Bild(panel, cutRight, markLeft, markUp), caption,
                           cutRight >= 0);
    f->show();
    return f;
}

namespace {

// Encodes into memory; a failed write throws std::runtime_error with the writer's message, so the
// caller never gets partial bytes.
QByteArray kodieren(const QImage& bild, const char* format, int qualitaet, bool progressiv) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, format);
    w.setQuality(qualitaet);
    if (progressiv) w.setProgressiveScanWrite(true);
    // three 8-bit colour channels, whatever the source held
    if (!w.write(bild.convertToFormat(QImage::Format_RGB888)))
        throw std::runtime_error("Das Bild lässt sich nicht kodieren: " +
                                 w.errorString().toStdString());
    return daten;
}

} // namespace

QByteArray jpegBytes(const QImage& bild, int qualitaet) {
    // Quality outside the range is clamped, so 20 becomes 36 and 120 becomes 100.
    return kodieren(bild, "jpeg", std::clamp(qualitaet, 36, 100), true);
}

QByteArray pngBytes(const QImage& bild) {
    // Quality -1 leaves the writer's default.
    return kodieren(bild, "png", -1, false);
}

} // namespace ombrelo
