#include "app/main/TFfrAnzeigeGew.h"

#include "evaluate/Ergebnisse.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ombrelo {

TFfrAnzeigeGew::TFfrAnzeigeGew(int spiel, QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("frAnzeige%1").arg(spiel));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedSize(Breite, Hoehe);

    PNr = new QLabel(QString::number(spiel), this);
    PNr->setObjectName(QStringLiteral("PNr"));
    PNr->setGeometry(1, 1, Breite - 2, 13);
    PNr->setAlignment(Qt::AlignCenter);
    PNr->setAutoFillBackground(true);
    QPalette grau = PNr->palette();
    grau.setColor(QPalette::Window, QColor(0x6F, 0x6F, 0x6F));
    grau.setColor(QPalette::WindowText, Qt::white);
    PNr->setPalette(grau);
    QFont fett = PNr->font();
    fett.setBold(true);
    QFont klein = fett;
    klein.setPointSizeF(fett.pointSizeF() - 1);
    PNr->setFont(klein);

    ETz = new QLineEdit(this);
    ETz->setObjectName(QStringLiteral("ETz"));
    ETz->setGeometry(1, 15, Breite - 2, 20);
    ETz->setAlignment(Qt::AlignCenter);
    ETz->setFont(fett);
    ETz->setMaxLength(1);
    ETz->setTextMargins(0, 0, 0, 0);
    // typed keys go through the filter; this keeps pasted text to one sign
    ETz->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[012]?")), ETz));
    ETz->installEventFilter(this);

    cbFin = new QCheckBox(this);
    cbFin->setObjectName(QStringLiteral("cbFin"));
    const QSize feld = cbFin->sizeHint();
    cbFin->setGeometry((Breite - feld.width()) / 2, 35, feld.width(), Hoehe - 36);
    cbFin->setEnabled(false);
}

bool TFfrAnzeigeGew::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ETz && ereignis->type() == QEvent::KeyPress)
        return eMusterKeyPress(ETz, static_cast<QKeyEvent*>(ereignis));
    return QFrame::eventFilter(objekt, ereignis);
}

bool eMusterKeyPress(QLineEdit* box, QKeyEvent* taste) {
    if (taste->key() == Qt::Key_Backspace || taste->key() == Qt::Key_Delete) return false;
    const QString text = taste->text();
    if (text.isEmpty() || (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (text.size() == 1 && (text[0].unicode() < 0x20 || text[0].unicode() == 0x7F))
        return false; // Tab, Enter, Escape
    const char zeichen = text.size() == 1 && text[0].unicode() < 0x80
                             ? ergebnisTaste(static_cast<char>(text[0].unicode()))
                             : '\0';
    // the box holds one sign: a new one takes its place
    if (zeichen != '\0') box->setText(QString(QLatin1Char(zeichen)));
    return true;
}

} // namespace ombrelo
