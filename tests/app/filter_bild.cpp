// Saves pictures of the row filter window for looking at them: after the
// main window's generated rows were filtered (default size and resized), and
// with the full system in memory. filter_bild <folder>. Runs on whatever
// display Qt is given.

#include "BildHilfe.h"

#include "app/filter/TFFilter.h"
#include "app/main/TFMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "filter_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));

    TFMain fmain(w.dialoge);
    fmain.lauf().zufall = Zufall(5);
    fmain.show();
    // a structure with bankers and two-ways, so the colours show
    for (int g = 1; g <= 4; ++g)
        track(fmain, g, 1)->setValue(36);
    for (int g = 5; g <= 9; ++g)
        track(fmain, g, 2)->setValue(0);
    fmain.findChild<QLineEdit*>(QStringLiteral("EEAnz"))->setText(QStringLiteral("400"));
    fmain.findChild<QAbstractButton*>(QStringLiteral("BGenerier"))->click();
    TFFilter* f = fmain.filterFenster();

    return w.ausfuehren(
        {[&] {
             fmain.findChild<QAbstractButton*>(QStringLiteral("BFilter2"))->click();
             f->findChild<QGroupBox*>(QStringLiteral("GrTen"))->setChecked(false);
             f->findChild<QGroupBox*>(QStringLiteral("GRQF"))->setChecked(false);
             f->findChild<QAbstractButton*>(QStringLiteral("BFilter2"))->click();
         },
         [&] { w.speichern(f, ordner.filePath("ffilter.png")); },
         [&] {
             f->findChild<QRadioButton*>(QStringLiteral("RGMark1"))->click();
             f->resize(f->width() + 200, 900);
         },
         [&] { w.speichern(f, ordner.filePath("ffilter_gross.png")); },
         [&] {
             fmain.findChild<QAbstractButton*>(QStringLiteral("BDreiwege"))->click();
             vollsystem(fmain);
             fmain.findChild<QAbstractButton*>(QStringLiteral("BFilter2"))->click();
             f->resize(f->width() - 200, 730);
             f->findChild<QAbstractButton*>(QStringLiteral("BFilter2"))->click();
         },
         [&] {}, [&] {},
         [&] {
             w.speichern(f, ordner.filePath("ffilter_speicher.png"));
             w.speichern(&fmain, ordner.filePath("fmain_filter.png"));
             w.gefragtZeigen();
         }},
        700);
}
