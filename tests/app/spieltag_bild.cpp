// Saves a picture of the main window with a matchday loaded, 72 rows
// generated and results typed in, for looking at the evaluation panel and
// the odds-factor span: spieltag_bild <file.png> [matchday.sptag] [ABC].
// With "ABC" the table is coloured by tendency ranks. Runs on whatever
// display Qt is given.

#include "TestDialoge.h"

#include "app/common/Anwendung.h"
#include "app/common/Ordner.h"
#include "app/main/TFMain.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: spieltag_bild <datei.png> [spieltag.sptag] [ABC]\n");
        return 2;
    }
    // nothing of the user's own settings is read or written
    QTemporaryDir daten;
    qputenv("XDG_DATA_HOME", daten.path().toLocal8Bit());
    Anwendung app(argc, argv);
    app.deutschLaden();
    TestDialoge dialoge;
    app.setzeDialoge(&dialoge);
    ordnerAnlegen();
    TFMain fmain(dialoge);
    fmain.beimStart();
    fmain.show();

    const QString spieltag = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral(OMBRELO_TESTDATA "/beendet.sptag");
    fmain.lauf().zufall = Zufall(7);
    fmain.findChild<QAbstractButton*>("BGenerier")->click();
    dialoge.setNextFileName(spieltag);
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
    for (const auto& f : dialoge.gefragt())
        std::fprintf(stderr, "gefragt: %s %s\n", qPrintable(f.titel), qPrintable(f.text));

    const QString datei = QString::fromLocal8Bit(argv[1]);
    QTimer::singleShot(300, [&] {
        const bool ok = fmain.grab().save(datei);
        std::fprintf(stderr, "%s %s\n",
                     ok ? "gespeichert:" : "nicht gespeichert:", qPrintable(datei));
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
