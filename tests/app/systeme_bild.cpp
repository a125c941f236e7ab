// Saves pictures of the windows "Eigenes System" (while searching and after)
// and "Gewinnchancen" (with a running matchday), for looking at them:
// systeme_bild <folder>. Runs on whatever display Qt is given.

#include "BildHilfe.h"
#include "FMainTestHilfe.h"

#include "app/common/Ordner.h"
#include "app/common/Starter.h"
#include "app/main/TFMain.h"
#include "app/systems/TFChancen.h"
#include "app/systems/TFSystem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "systeme_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    ordnerAnlegen();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    TFMain fmain(w.dialoge);
    fmain.beimStart();
    fmain.show();
    // 5 bankers, 4 two-ways, 4 three-ways
    for (int g = 1; g <= 5; ++g)
        fmain.lauf().slider().setze(g, 1, 36);
    for (int g = 6; g <= 9; ++g)
        fmain.lauf().slider().setze(g, 2, 0);
    menuePunkt(fmain, "Eigenes S&ystem suchen...");
    auto* system = qobject_cast<TFSystem*>(offenesFenster("FSystem"));
    system->findChild<QSpinBox*>("SESekunden")->setValue(4);
    system->findChild<QPushButton*>("BSuchen")->click();

    TFChancen* chancen = nullptr;
    return w.ausfuehren(
        {[&] { w.speichern(system, ordner.filePath("fsystem_suche.png")); }, [&] {}, [&] {}, [&] {},
         [&] {
             w.speichern(system, ordner.filePath("fsystem.png"));
             system->findChild<QPushButton*>("BTabelle")->click();
             w.dialoge.setNextFileName(QStringLiteral(OMBRELO_TESTDATA "/drittel.sptag"));
             fmain.findChild<QAbstractButton*>("BOpen")->click();
             for (int g : {1, 6}) {
                 auto* f = fmain.findChild<QWidget*>(QStringLiteral("frAnzeige%1").arg(g));
                 f->findChild<QLineEdit*>("ETz")->setText(g == 1 ? "1" : "0");
                 f->findChild<QCheckBox*>("cbFin")->setChecked(true);
             }
             menuePunkt(fmain, "Gewinnc&hancen...");
             chancen = qobject_cast<TFChancen*>(offenesFenster("FChancen"));
         },
         [&] {},
         [&] {
             w.speichern(chancen, ordner.filePath("fchancen.png"));
             chancen->resize(900, 640);
         },
         [&] {
             w.speichern(chancen, ordner.filePath("fchancen_gross.png"));
             w.speichern(&fmain, ordner.filePath("fmain_eigenes_system.png"));
             w.gefragtZeigen();
         }},
        1200);
}
