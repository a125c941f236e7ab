// Saves a picture of the main window with a matchday loaded, 72 rows
// generated and results typed in, for looking at the evaluation panel and
// the odds-factor span: spieltag_bild <file.png> [matchday.sptag] [ABC].
// With "ABC" the table is coloured by tendency ranks. Runs on whatever
// display Qt is given.

#include "BildHilfe.h"

#include "app/common/Ordner.h"
#include "app/main/TFMain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "spieltag_bild <datei.png> [spieltag.sptag] [ABC]")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    ordnerAnlegen();
    TFMain fmain(w.dialoge);
    fmain.beimStart();
    fmain.show();

    const QString spieltag = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(OMBRELO_TESTDATA "/beendet.sptag");
    fmain.lauf().zufall = Zufall(7);
    fmain.findChild<QAbstractButton*>("BGenerier")->click();
    w.dialoge.setNextFileName(spieltag);
    fmain.findChild<QAbstractButton*>("BOpen")->click();
    // two running games
    auto* frame9 = fmain.findChild<QWidget*>("frAnzeige9");
    auto* frame10 = fmain.findChild<QWidget*>("frAnzeige10");
    if (frame9 && frame10) {
        frame9->findChild<QLineEdit*>("ETz")->setText("1");
        frame10->findChild<QLineEdit*>("ETz")->setText("0");
    }
    if (argc > 3 && QByteArray(argv[3]) == "ABC")
        if (auto* abc = fmain.findChild<QRadioButton*>("RGMark1")) abc->click();
    w.gefragtZeigen();

    const QString datei = QString::fromLocal8Bit(argv[1]);
    return w.ausfuehren({[&] { w.speichern(&fmain, datei); }}, 300);
}
