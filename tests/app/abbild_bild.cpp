// Saves pictures of the tip picture window with a matchday and rows, of the
// picture windows of its shot and of the span, of the main window with its
// camera buttons, and the JPEG the tip picture's window saves.
// abbild_bild <folder>. Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/main/TFMain.h"
#include "app/picture/TFAbbild.h"
#include "app/picture/TFZeigen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

using namespace ombrelo;

namespace {

void klick(QWidget* fenster, const char* name) {
    if (auto* k = fenster->findChild<QAbstractButton*>(QString::fromUtf8(name))) k->click();
}

TFAbbild* neuestes() {
    TFAbbild* n = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<TFAbbild*>(w); a && a->isVisible()) n = a;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "abbild_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const QString daten = QStringLiteral(OMBRELO_TESTDATA "/");

    TFMain fmain(w.dialoge);
    fmain.show();
    auto* zeigen = fmain.findChild<TFZeigen*>(QStringLiteral("FZeigen"));
    TFAbbild* tipp = nullptr;
    TFAbbild* spanne = nullptr;
    return w.ausfuehren(
        {[&] {
             w.dialoge.setNextFileName(daten + QStringLiteral("gelost.sptag"));
             klick(&fmain, "BOpen");
             klick(&fmain, "BFZeigen");
             w.dialoge.setNextFileName(daten + QStringLiteral("gelost.sptag"));
             klick(zeigen, "BOpenSpTag");
             w.dialoge.setNextFileName(daten + QStringLiteral("abbild-zehn-reihen.txt"));
             klick(zeigen, "bsSkinSpeedButton1");
             zeigen->move(20, 20);
         },
         [&] {
             w.speichern(zeigen, ordner.filePath(QStringLiteral("fzeigen.png")));
             klick(zeigen, "BCheckstart");
             tipp = neuestes();
             zeigen->resize(820, 560);
         },
         [&] {
             w.speichern(zeigen, ordner.filePath(QStringLiteral("fzeigen-gross.png")));
             tipp->move(40, 40);
             tipp->raise();
         },
         [&] {
             w.speichern(tipp, ordner.filePath(QStringLiteral("fabbild-tipp.png")));
             w.dialoge.setNextFileName(ordner.filePath(QStringLiteral("Test")));
             klick(tipp, "BSave");
             tipp->close();
             zeigen->close();
             klick(&fmain, "BFoto2");
             spanne = neuestes();
             spanne->move(60, 60);
         },
         [&] {
             w.speichern(spanne, ordner.filePath(QStringLiteral("fabbild-spanne.png")));
             spanne->close();
             w.speichern(&fmain, ordner.filePath(QStringLiteral("fmain.png")));
             w.gefragtZeigen();
         }},
        300);
}
