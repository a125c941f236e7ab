// Saves pictures of the coloured row tables, for looking at the colouring:
// tabelle_bild <folder>. The main window gets a full system of 8 bankers and
// 5 two-ways with test values in "Ri.", "Chance" and "QF" (one per odds-factor
// class), once marked by structure and once by tendency ranks; a frame of the
// special window gets a few rows as well. Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/common/GridsModell.h"
#include "app/common/ReihenModell.h"
#include "app/generate/TFfrGrids.h"
#include "app/main/TFMain.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableView>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "tabelle_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    TFMain fmain(w.dialoge);
    fmain.show();

    for (int g = 1; g <= 8; ++g)
        track(fmain, g, g % 3)->setValue(36);
    for (int g = 9; g <= 13; ++g)
        track(fmain, g, 2)->setValue(0);
    fmain.findChild<QPushButton*>("BVoll")->click();

    // test values: every rank colour and every odds-factor class
    const char* qf[] = {"0,8", "3,2", "7,5", "12,0", "25,0", "65,0", "80,0", "80,5", "140,2"};
    ReihenTabelle t = fmain.lauf().tabelle();
    for (int r = 1; r <= t.zeilen(); ++r) {
        t.setzeZahl(r, ReihenTabelle::SpalteRi, 9 + r % 5);
        t.setzeZahl(r, ReihenTabelle::SpalteChance, 13 - r % 5);
        t.setzeZelle(r, ReihenTabelle::SpalteQF, qf[(r - 1) % 9]);
    }
    fmain.lauf().tabelleUebernehmen(std::move(t), QStringLiteral("Voll-System"));
    // tendency ranks: "1" is A, "0" B, "2" C in games 1..6
    std::array<TErg, 4> tendM{};
    for (int g = 1; g <= 6; ++g)
        for (int j = 0; j < 3; ++j)
            tendM[j == 1 ? 1 : j == 0 ? 2 : 3].hinzu(tr13_102[g][j]);
    fmain.lauf().tendMSetzen(tendM);

    Struktur lage;
    lage.Bank[1] = lage.Bank[4] = true;
    lage.ZW[2] = lage.ZW[7] = true;
    TFfrGrids rahmen(lage, fmain.lauf().tendM());
    rahmen.setObjectName("fr1");
    rahmen.g1Modell().aendern([&](ReihenTabelle& t) {
        t.setzeReihen({*reiheAusText("1021021021021"), *reiheAusText("1111111111111"),
                       *reiheAusText("1200120012001"), *reiheAusText("1001001001001")});
        for (int r = 1; r <= 4; ++r)
            t.setzeZelle(r, ReihenTabelle::SpalteQF, qf[2 * r - 1]);
    });
    ZeichenAnzahl anzahl{};
    anzahl[1][1] = 4;
    anzahl[2][0] = 2;
    anzahl[2][2] = 2;
    rahmen.verteilungZeigen(anzahl);
    rahmen.show();

    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    return w.ausfuehren({[&] {
                            w.speichern(&fmain, ordner.filePath("tabelle_baenke.png"));
                            fmain.findChild<QRadioButton*>("RGMark1")->click();
                            w.speichern(&fmain, ordner.filePath("tabelle_tendenz.png"));
                            w.speichern(&rahmen, ordner.filePath("frgrids.png"));
                        }},
                        300);
}
