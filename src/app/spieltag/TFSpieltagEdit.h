#pragma once
// "Spieltag bearbeiten": a matchday made from the week's pairings and the
// bookmakers' odds, or a matchday file corrected. The 13 games are a table of
// the input texts; tendencies, ranks and result signs follow live. Saving
// builds the record in the core, which refuses bad input with the game and
// the field named; nothing is written then. "Übernehmen" hands the saved file
// to the main window through the one callback the launcher sets.

#include "model/Spieltag.h"

#include <QByteArray>
#include <QDate>
#include <QWidget>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace ombrelo {

class Dialoge;
class SpieltagEditModell;
struct SpieltagEingabe;

class TFSpieltagEdit : public QWidget {
    Q_OBJECT
public:
    // heute: the clock's date, for the date of a new matchday
    TFSpieltagEdit(Dialoge& dialoge, std::function<QDate()> heute, QWidget* eltern = nullptr);

    // Loads a saved matchday file into the main window as "Spieltag
    // einlesen..." does; true when it was loaded.
    using Uebernehmen = std::function<bool(const QString& pfad)>;
    void setzeUebernehmen(Uebernehmen u) { uebernehmen_ = std::move(u); }

    SpieltagEditModell& modell() const { return *modell_; }
    const QString& datei() const { return pfad_; }
    bool geaendert() const { return geaendert_; }

    // the buttons' commands
    void BNeuClick();
    void BOeffnenClick();
    void BCsvClick();
    bool BSpeichernClick();
    bool BSpeichernUnterClick();
    void BUebernehmenClick();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // asks whether changes are to be saved; false when the user cancels or
    // the save fails
    bool aenderungenKlaeren();
    void zeigen(const SpieltagEingabe& e, const TSpieltag& basis, const QString& pfad, bool quoten,
                bool geaendert);
    SpieltagEingabe eingabe() const;
    bool speichernNach(const QString& pfad);
    // false when the file changed behind the window's back and the user
    // does not want it overwritten
    bool ueberschreibenErlaubt(const QString& pfad);
    void markieren(bool geaendert);
    void kopfZeigen();
    void spaltenZeigen();

    Dialoge& dialoge_;
    std::function<QDate()> heute_;
    Uebernehmen uebernehmen_;
    SpieltagEditModell* modell_ = nullptr;
    TSpieltag basis_;
    QString pfad_;
    // the file's bytes as this window last read or wrote them
    QByteArray dateiStand_;
    bool geaendert_ = false;

    QDateEdit* EDatum = nullptr;
    QLabel* LSpanne = nullptr;
    QLabel* LDatei = nullptr;
    QRadioButton* RBQuoten = nullptr;
    QRadioButton* RBTendenzen = nullptr;
    QTableView* GSpiele = nullptr;
    QPushButton* BNeu = nullptr;
    QPushButton* BOeffnen = nullptr;
    QPushButton* BCsv = nullptr;
    QPushButton* BSpeichern = nullptr;
    QPushButton* BSpeichernUnter = nullptr;
    QPushButton* BUebernehmen = nullptr;
};

} // namespace ombrelo
