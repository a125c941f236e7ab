#pragma once
// The merge workbench: three text fields side by side, one row per line in
// whatever layout the rows have. Rows are read into the left and the right
// field; the middle gets their union without repeats or only the rows both
// hold, and can be saved, copied or handed to the row filter. The text work
// is done by the core (rows/Tippverw.h); this window holds the fields.
// Created once at start-up; closing hides it, so the texts stay.

#include "model/Tippreihe.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ombrelo {

class Dialoge;

// A field of the workbench. Tabs never stay in it: pasted text comes in with
// commas for tabs, and any other change that brings a tab has it replaced in
// place, so the caret stays and a keystroke does not rewrite the document.
class TippverwFeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TippverwFeld(QWidget* eltern = nullptr);
    // the "Reihen" count: 0 when empty, a line break at the end adds none
    int zeilen() const;
    // the whole text, known to hold no tab, set without looking for one
    void setzeOhneTabs(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    void tabsErsetzen(int position, int hinzu);
    bool amErsetzen_ = false;
};

class TFTippverw : public QWidget {
    Q_OBJECT
public:
    // Receives the middle rows for the row filter. The receiver puts them into
    // its input table, empties its "Datei" label, shows their number, takes
    // them up as after reading a file there and shows itself.
    using FilterUebergabeFn = std::function<void(const std::vector<Tippreihe>& reihen)>;

    explicit TFTippverw(Dialoge& dialoge, QWidget* eltern = nullptr);

    // set by the launcher; without one "Tippreihen filtern..." only fills the
    // clipboard
    void setFilterUebergabe(FilterUebergabeFn fn) { filterUebergabe_ = std::move(fn); }

    bool busy() const { return busy_; }

    // the commands, as their buttons run them
    void BOpen1Click();
    void bsSkinSpeedButton7Click();
    void bsSkinSpeedButton1Click();
    void bsSkinSpeedButton3Click();
    void BDel1Click();
    void BDel2Click();
    void BDel3Click();
    void bsSkinSpeedButton6Click();
    void bsSkinSpeedButton2Click();
    void BSaveClick();
    void bsSkinSpeedButton4Click();
    void BFilter2Click();

private:
    // one of the three columns: field, labels, delete button, append box
    struct Seite {
        TippverwFeld* feld = nullptr;
        QLabel* datei = nullptr;
        QLabel* zeilen = nullptr;
        QPushButton* loeschen = nullptr;
        QCheckBox* dran = nullptr; // left and right only
    };

    QWidget* spalteBauen(Seite& s, int nummer);
    void befehlVerbinden(QPushButton* knopf, void (TFTippverw::*befehl)());
    // M1Change, M2Change, M3Change
    void feldGeaendert(Seite& s);
    void feldSetzen(Seite& s, const std::string& text);
    void dateiEinlesen(Seite& s);
    void doppelteLoeschen(Seite& s);
    void feldLeeren(Seite& s);

    Dialoge& dialoge_;
    FilterUebergabeFn filterUebergabe_;
    bool busy_ = false;

    Seite links_, rechts_, mitte_;
    QLabel* LRaus = nullptr;
};

} // namespace ombrelo
