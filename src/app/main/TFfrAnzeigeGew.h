#pragma once
// The result frame of one game in the main window's evaluation panel: the
// game number, the result box (one of "1", "0", "2", or empty) and the
// finished box. The main window reacts to the boxes; the frame only filters
// the keys typed into the result box.

#include <QFrame>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace ombrelo {

class TFfrAnzeigeGew : public QFrame {
    Q_OBJECT
public:
    static constexpr int Breite = 26;
    static constexpr int Hoehe = 52;

    explicit TFfrAnzeigeGew(int spiel, QWidget* eltern = nullptr);

    QLabel* PNr;
    QLineEdit* ETz;
    QCheckBox* cbFin;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Key filter of a result box; true drops the key. "1", "0", "2" replace the
// box's sign, "X"/"x" are typed as "0", backspace and keys that type nothing
// (cursor keys, Delete, Tab, shortcuts) pass, every other character is dropped.
bool eMusterKeyPress(QLineEdit* box, QKeyEvent* taste);

} // namespace ombrelo
