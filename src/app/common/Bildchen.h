#pragma once
// The small pictures of the main window's picture buttons and of the odds-
// factor span, drawn by the program itself.

#include <QIcon>
#include <QPixmap>

namespace ombrelo {

// a round face, 21 x 21 by default: laughing or sad
QPixmap gesicht(bool lachend, int groesse = 21);
// a window frame with a pin: "store the window position"
QIcon positionsSymbol();
// a short text (a character or two) as the picture of a button
QIcon textSymbol(const QString& text, const QColor& farbe = Qt::black);
// the main window's tool bar: end the program, calendar, calculator, help, about
QIcon beendenSymbol();
QIcon kalenderSymbol();
QIcon rechnerSymbol();
QIcon hilfeSymbol();
QIcon infoSymbol();

} // namespace ombrelo
