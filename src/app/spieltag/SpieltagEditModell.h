#pragma once
// The 13 games of the matchday editor as a table: the input texts the core
// builds the record from, and beside them what they give, computed live: the
// tendencies (from the odds when odds are given) coloured by their ranks as
// the main window colours them, and the result sign.

#include "input/SpieltagBau.h"

#include <QAbstractTableModel>

namespace ombrelo {

class SpieltagEditModell : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte {
        Heim,
        Gast,
        Anstoss,
        Quote1,
        Quote0,
        Quote2,
        Tendenz1,
        Tendenz0,
        Tendenz2,
        Beendet,
        Gelost,
        Tore,
        Ergebnis,
        SpaltenAnzahl
    };

    explicit SpieltagEditModell(QObject* eltern = nullptr);

    const SpieltagEingabe& eingabe() const { return eingabe_; }
    // replaces every game (the date is the window's)
    void setzeEingabe(const SpieltagEingabe& e);

    // With odds as the input the tendencies are only shown; with tendencies
    // they are typed and the odds columns are not used.
    bool quotenModus() const { return quotenModus_; }
    void setzeQuotenModus(bool an);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int rolle) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

Q_SIGNALS:
    // the user changed a cell
    void geaendert();

private:
    SpielEingabe& spiel(int zeile) { return eingabe_.spiele[zeile + 1]; }
    const SpielEingabe& spiel(int zeile) const { return eingabe_.spiele[zeile + 1]; }
    std::string* textFeld(int zeile, int spalte);

    SpieltagEingabe eingabe_;
    bool quotenModus_ = true;
};

} // namespace ombrelo
