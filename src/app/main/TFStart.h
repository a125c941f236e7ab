#pragma once
// The start window: a picture and "Weiter", shown while the program builds
// its windows. "Weiter" works once start-up is done; closing fades the start
// window out and the main window in, then the start window frees itself
// (create it with new).

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace ombrelo {

class TFStart : public QWidget {
    Q_OBJECT
public:
    explicit TFStart(QWidget* eltern = nullptr);
    ~TFStart() override;

    // the window faded in after the start window; it turns transparent now
    void setHauptfenster(QWidget* fenster);
    // start-up is done: "Weiter" can be used
    void startFertig();

    // the 400 x 300 picture
    static QPixmap bild();

Q_SIGNALS:
    // the main window is fully visible (or there is none); the start window
    // is about to be deleted
    void fertig();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    enum class Phase { Ruhe, Aus, Pause, Ein, Fertig };
    void schritt();
    void einblenden();
    void abschliessen();

    QLabel* Image1 = nullptr;
    QPushButton* BWeiter = nullptr;
    QTimer* takt_ = nullptr;
    QPointer<QWidget> haupt_;
    Phase phase_ = Phase::Ruhe;
    int deckkraft_ = 255; // in 1/255
};

} // namespace ombrelo
