// Saves a picture of the main window with generated rows, for looking at the
// layout: fmain_bild <file.png> [voll | count]. With "voll" the full system of
// 13 three-ways follows, which is held in memory only; a count replaces the 72
// rows wanted. Runs on whatever display Qt is given.

#include "TestDialoge.h"

#include "app/common/Anwendung.h"
#include "app/main/TFMain.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstdio>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: fmain_bild <datei.png> [voll | anzahl]\n");
        return 2;
    }
    Anwendung app(argc, argv);
    app.deutschLaden();
    TestDialoge dialoge;
    app.setzeDialoge(&dialoge);
    TFMain fmain(dialoge);
    fmain.show();

    // a few bankers and two-ways, so the colours show
    auto track = [&](int g, int j) {
        return fmain.findChild<QWidget*>(QString("FrfrSlide%1").arg(g))
            ->findChild<QSlider*>(QString("track%1").arg(j));
    };
    track(2, 1)->setValue(36);
    track(5, 2)->setValue(0);
    track(7, 0)->setValue(30);
    track(9, 0)->setValue(36);
    track(11, 1)->setValue(0);
    const QByteArray wahl = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    fmain.findChild<QLineEdit*>("EEAnz")->setText(wahl.toInt() > 0 ? QString(wahl) : "72");
    QElapsedTimer uhr;
    uhr.start();
    fmain.findChild<QPushButton*>("BGenerier")->click();
    std::fprintf(stderr, "generiert in %lld ms\n", static_cast<long long>(uhr.elapsed()));
    if (wahl == "voll") {
        fmain.findChild<QPushButton*>("BDreiwege")->click();
        fmain.findChild<QPushButton*>("BVoll")->click();
    }

    const QString datei = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(300, [&] {
        const bool ok = fmain.grab().save(datei);
        std::fprintf(stderr, "%s %s\n",
                     ok ? "gespeichert:" : "nicht gespeichert:", qPrintable(datei));
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
