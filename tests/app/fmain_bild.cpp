// Saves a picture of the main window with generated rows, for looking at the
// layout: fmain_bild <file.png> [voll | count]. With "voll" the full system of
// 13 three-ways follows, which is held in memory only; a count replaces the 72
// rows wanted; a third argument WxH resizes the window first ("1x1" gives its
// minimum size). Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/main/TFMain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cstdio>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "fmain_bild <datei.png> [voll | anzahl] [BxH]")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    TFMain fmain(w.dialoge);
    if (argc > 3) {
        const QList<QByteArray> masse = QByteArray(argv[3]).split('x');
        if (masse.size() == 2) fmain.resize(masse[0].toInt(), masse[1].toInt());
    }
    fmain.show();

    // a few bankers and two-ways, so the colours show
    track(fmain, 2, 1)->setValue(36);
    track(fmain, 5, 2)->setValue(0);
    track(fmain, 7, 0)->setValue(30);
    track(fmain, 9, 0)->setValue(36);
    track(fmain, 11, 1)->setValue(0);
    const QByteArray wahl = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    fmain.findChild<QLineEdit*>("EEAnz")->setText(wahl.toInt() > 0 ? QString(wahl) : "72");
    QElapsedTimer uhr;
    uhr.start();
    fmain.findChild<QPushButton*>("BGenerier")->click();
    std::fprintf(stderr, "generiert in %lld ms\n", static_cast<long long>(uhr.elapsed()));
    if (wahl == "voll") {
        fmain.findChild<QPushButton*>("BDreiwege")->click();
        vollsystem(fmain);
    }

    const QString datei = QString::fromLocal8Bit(argv[1]);
    return w.ausfuehren({[&] { w.speichern(&fmain, datei); }}, 300);
}
