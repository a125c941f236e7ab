// Runs the program's start as the program does and saves pictures of the
// whole screen on the way: the start window, the main window with a matchday
// and generated rows, each menu opened, and the help window. For looking at
// them under Xvfb: hauptfenster_bild <folder> [matchday.sptag]. Nothing of the
// user's own data folder is read or written.

#include "TestDialoge.h"

#include "app/common/Anwendung.h"
#include "app/main/Programmstart.h"
#include "app/main/TFMain.h"
#include "app/main/TFStart.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace ombrelo;

namespace {

bool bildSpeichern(const QDir& ordner, const char* name) {
    const QString datei = ordner.filePath(QString::fromLatin1(name));
    const bool gut = QGuiApplication::primaryScreen()->grabWindow(0).save(datei);
    std::fprintf(stderr, "%s %s\n", gut ? "gespeichert:" : "nicht gespeichert:", qPrintable(datei));
    return gut;
}

// runs the steps one after the other, each after a pause for painting
void nacheinander(QList<std::function<void()>> schritte, int pauseMs) {
    if (schritte.isEmpty()) return;
    QTimer::singleShot(pauseMs, [schritte, pauseMs]() mutable {
        schritte.takeFirst()();
        nacheinander(schritte, pauseMs);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: hauptfenster_bild <ordner> [spieltag.sptag]\n");
        return 2;
    }
    QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    Anwendung app(argc, argv);
    TestDialoge dialoge;
    app.setzeDialoge(&dialoge);
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const QString spieltag = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(OMBRELO_TESTDATA "/beendet.sptag");

    Programmstart start(app, dialoge);
    start.ausfuehren();
    TFMain* fmain = start.hauptfenster();
    if (!fmain) return 1;
    bool ok = true;

    QList<std::function<void()>> schritte;
    schritte << [&] {
        ok = bildSpeichern(ordner, "1_start.png") && ok;
        start.startfenster()->findChild<QAbstractButton*>("BWeiter")->click();
    };
    // the fades take well under a second
    schritte << [] {};
    schritte << [&] {
        dialoge.setNextFileName(spieltag);
        fmain->findChild<QAbstractButton*>("BOpen")->click();
        fmain->lauf().zufall = Zufall(7);
        fmain->findChild<QAbstractButton*>("BGenerier")->click();
    };
    schritte << [&] { ok = bildSpeichern(ordner, "2_hauptfenster.png") && ok; };
    const QList<QAction*> menues = fmain->menuBar()->actions();
    for (int i = 0; i < menues.size(); ++i) {
        schritte << [fmain, a = menues[i]] { fmain->menuBar()->setActiveAction(a); };
        schritte << [&, i, a = menues[i]] {
            const QByteArray name = "3_menue" + QByteArray::number(i + 1) + ".png";
            ok = bildSpeichern(ordner, name.constData()) && ok;
            a->menu()->close();
        };
    }
    schritte << [&] { fmain->findChild<QAbstractButton*>("bsSkinSpeedButton13")->click(); };
    schritte << [&] {
        ok = bildSpeichern(ordner, "4_hilfe.png") && ok;
        for (const auto& f : dialoge.gefragt())
            std::fprintf(stderr, "gefragt: %s %s\n", qPrintable(f.titel), qPrintable(f.text));
        app.exit(ok ? 0 : 1);
    };
    nacheinander(schritte, 600);
    return app.exec();
}
