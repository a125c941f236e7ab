#pragma once
// "FspTag": fetches the matchday of a chosen Saturday from the download server
// into the matchday folder and, when wanted, loads it into the main window.
// Created at program start and hidden, not destroyed, when closed.

#include "model/Datum.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ombrelo {

class Abruf;
class Dialoge;
struct SpieltagHolenErgebnis;

class TFspTag : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* Name = "FspTag";
    using Uhr = std::function<QDateTime()>;

    TFspTag(Dialoge& dialoge, Uhr jetzt, QWidget* eltern = nullptr);
    ~TFspTag() override;

    // The one contact with the main window: loads a stored matchday as
    // "Spieltag einlesen" does, without evaluation and without an options
    // write. Set by the launcher.
    void setzeEinlesen(std::function<bool(const QString&)> einlesen) {
        einlesen_ = std::move(einlesen);
    }
    // the platform's connection state; tests replace it
    void setzeVerbindung(std::function<bool()> verbunden) { verbunden_ = std::move(verbunden); }
    Abruf& abruf() { return *abruf_; }

    // picture of Image1: 0 neutral, 1 success, 2 failure
    int bild() const { return bild_; }

    void BAbrufenClick();

    QComboBox* ComboDate2 = nullptr;
    QPushButton* BAbrufen = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QCheckBox* cbSofort = nullptr;

private:
    void datenFuellen();
    void fertig(const SpieltagHolenErgebnis& e);
    void zeigeBild(int bild);

    Dialoge& dialoge_;
    Uhr jetzt_;
    Abruf* abruf_;
    std::function<bool(const QString&)> einlesen_;
    std::function<bool()> verbunden_;
    int bild_ = 0;
};

} // namespace ombrelo
