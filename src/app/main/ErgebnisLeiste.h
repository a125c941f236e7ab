#pragma once
// The result bar under the strips: per game a box for the result sign and a
// "finished" box, "Aus- werten", "Ergebnisse löschen" and "Sofort
// auswerten". It shows the results the run state holds and tells what the
// user typed or clicked.

#include "model/Spieltag.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class QToolButton;

namespace ombrelo {

class TFfrAnzeigeGew;
struct SpieltagAnzeige;

class ErgebnisLeiste : public QWidget {
    Q_OBJECT
public:
    explicit ErgebnisLeiste(QWidget* eltern = nullptr);

    // the boxes as the run state holds them, without announcing it again
    void zeigen(const ErgebnisEingaben& e);
    // the result boxes' colours of a loaded matchday
    void spieltagZeigen(const SpieltagAnzeige& anzeige);

    bool sofort() const;
    void setSofort(bool an);

    QPushButton* auswertenKnopf() const { return BAuswerten; }
    QToolButton* loeschenKnopf() const { return bsSkinSpeedButton6; }

Q_SIGNALS:
    void ergebnisGetippt(int spiel, const QString& text);
    void beendetGeklickt(int spiel, bool beendet);

private:
    std::array<TFfrAnzeigeGew*, Spiele + 1> frzeig{};
    QPushButton* BAuswerten = nullptr;
    QCheckBox* cbSofort = nullptr;
    QToolButton* bsSkinSpeedButton6 = nullptr;
};

} // namespace ombrelo
