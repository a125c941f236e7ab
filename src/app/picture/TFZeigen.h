#pragma once
// The tip picture ("Abbild eines Tipps"): the 13 pairings of a matchday read
// into the window's own record, and for every game how many rows of a row
// file carry each sign, coloured by the game's role in the tip structure.
// The panel P1 is what "Tipp-Abbild" photographs. Created once at start-up,
// hidden when closed.

#include "display/TippAbbild.h"
#include "model/Spieltag.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace ombrelo {

class Dialoge;

// One game line: number, kick-off, the pairing and the three count panels.
class TFfrZeigen : public QFrame {
    Q_OBJECT
public:
    TFfrZeigen(int spiel, QWidget* eltern = nullptr);

    QLabel* PNr = nullptr;
    QLabel* PZeit = nullptr;
    QLabel* PTeam1 = nullptr;
    QLabel* PTeam2 = nullptr;
    // "1", "0", "2"
    QLabel* PReihen1 = nullptr;
    QLabel* PReihen2 = nullptr;
    QLabel* PReihen3 = nullptr;
};

class TFZeigen : public QWidget {
    Q_OBJECT
public:
    explicit TFZeigen(Dialoge& dialoge, QWidget* eltern = nullptr);

    // "Spieltag einlesen...", "Tippreihen einlesen...", "Noch ohne Tippreihen",
    // "Tipp-Abbild"
    void BOpenSpTagClick();
    void bsSkinSpeedButton1Click();
    void bsSkinSpeedButton2Click();
    void BCheckstartClick();

    // True when the file was read whole; otherwise the reason is shown and
    // the window keeps what it showed.
    bool spieltagLaden(const QString& pfad);
    bool reihenLaden(const QString& pfad);

    // what a valid read shows
    void spieltagZeigen(const TSpieltag& s);
    void abbildZeigen(const TippAbbild& a, const QString& dateiName);

    // P1 as "Tipp-Abbild" photographs it, with the product mark
    QImage tippBild();

    const TSpieltag& spieltag() const { return spieltag_; }
    QFrame* panel() const { return P1; }

    // The run state's layer 4 of the tip structure; set by the launcher.
    std::function<void(const Struktur&)> beiStruktur;

private:
    QWidget* kopfBauen();
    QWidget* strukturZeileBauen();
    QWidget* knoepfeBauen();

    Dialoge& dialoge_;
    TSpieltag spieltag_;

    QFrame* P1 = nullptr;
    QLabel* PBank = nullptr;
    QLabel* PZW = nullptr;
    QLabel* PDW = nullptr;
    QLabel* PSpieltag = nullptr;
    QLabel* LDatei = nullptr;
    std::array<TFfrZeigen*, Spiele + 1> zeilen_{};
    // [g][1..3]: the count panels for "1", "0", "2"
    std::array<std::array<QLabel*, 4>, Spiele + 1> PanTipps{};
};

} // namespace ombrelo
