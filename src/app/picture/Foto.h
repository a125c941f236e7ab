#pragma once
// Screenshots of a panel: the panel is rendered by itself (whatever covers it
// on screen, at its logical size, so a picture is exactly as many pixels as
// the panel has), gets the product mark and opens in a picture window.

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

namespace ombrelo {

class Dialoge;
class TFAbbild;

// the product mark's left edge lies this far from the picture's right edge
inline constexpr int MarkeLinks = 75;

// The panel's area 0,0 .. breite x hoehe as a picture; what lies beyond the
// panel takes its background. A window that has never been shown is laid out
// first.
QImage panelBild(QWidget* panel, int breite, int hoehe);
// "Ombrelo 1.2.2.0" in dark grey, the program's small font, top-left at x, y
void produktZeichen(QImage& bild, int x, int y);

// The picture of the panel without its lowest cutBottom pixel rows, the mark
// MarkeLinks from the right and markUp from the bottom.
QImage panelFotoBild(QWidget* panel, int cutBottom, int markUp);
// The variant that cuts cutRight columns at the right (a negative value
// widens the picture), the mark markLeft from the right.
QImage panelFoto2Bild(QWidget* panel, int cutRight, int markLeft, int markUp);

// The same pictures, each in a new picture window shown without blocking.
TFAbbild* PanelFoto(Dialoge& dialoge, QWidget* panel, const QString& caption, int cutBottom,
                    int markUp);
TFAbbild* PanelFoto2(Dialoge& dialoge, QWidget* panel, const QString& caption, int cutRight,
                     int markLeft, int markUp);

// baseline-progressive JPEG, three 8-bit colour channels, quality 36..100
QByteArray jpegBytes(const QImage& bild, int qualitaet);
QByteArray pngBytes(const QImage& bild);

} // namespace ombrelo
