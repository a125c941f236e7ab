// Runs the program's start as the program does and saves pictures of the
// whole screen on the way: the start window, the main window with a matchday
// and generated rows, each menu opened, and the help window. For looking at
// them under Xvfb: hauptfenster_bild <folder> [matchday.sptag]. Nothing of the
// user's own data folder is read or written.

#include "BildHilfe.h"

#include "app/main/Programmstart.h"
#include "app/main/TFMain.h"
#include "app/main/TFStart.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <functional>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "hauptfenster_bild <ordner> [spieltag.sptag]")) return 2;
    // the program's start loads the German texts itself
    BildWerkzeug w(argc, argv);
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const QString spieltag = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(OMBRELO_TESTDATA "/beendet.sptag");

    Programmstart start(w.app, w.dialoge);
    start.ausfuehren();
    TFMain* fmain = start.hauptfenster();
    if (!fmain) return 1;

    QList<std::function<void()>> schritte;
    schritte << [&] {
        w.bildschirmSpeichern(ordner.filePath("1_start.png"));
        start.startfenster()->findChild<QAbstractButton*>("BWeiter")->click();
    };
    // the fades take well under a second
    schritte << [] {};
    schritte << [&] {
        w.dialoge.setNextFileName(spieltag);
        fmain->findChild<QAbstractButton*>("BOpen")->click();
        fmain->lauf().zufall = Zufall(7);
        fmain->findChild<QAbstractButton*>("BGenerier")->click();
    };
    schritte << [&] { w.bildschirmSpeichern(ordner.filePath("2_hauptfenster.png")); };
    const QList<QAction*> menues = fmain->menuBar()->actions();
    for (int i = 0; i < menues.size(); ++i) {
        schritte << [fmain, a = menues[i]] { fmain->menuBar()->setActiveAction(a); };
        schritte << [&, i, a = menues[i]] {
            w.bildschirmSpeichern(ordner.filePath(QStringLiteral("3_menue%1.png").arg(i + 1)));
            a->menu()->close();
        };
    }
    schritte << [&] { fmain->findChild<QAbstractButton*>("bsSkinSpeedButton13")->click(); };
    schritte << [&] {
        w.bildschirmSpeichern(ordner.filePath("4_hilfe.png"));
        w.gefragtZeigen();
    };
    return w.ausfuehren(schritte, 600);
}
