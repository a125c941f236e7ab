// Saves pictures of the merge workbench for looking at them: after two files
// were read and merged, at its default size and resized.
// tippverw_bild <folder>. Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/common/Ordner.h"
#include "app/rows/TFTippverw.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "tippverw_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    ordnerAnlegen();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));

    auto schreiben = [](const QString& name, const QByteArray& bytes) {
        const QString pfad = QDir(ScheinPfad()).filePath(name);
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return pfad;
    };
    const QString links = schreiben("links.txt", "1,0,2,1,0,2,1,0,2,1,0,2,1\r\n"
                                                 "1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
                                                 "2,0,0,1,2,2,1,0,1,1,0,2,2\r\n");
    const QString rechts = schreiben("rechts.csv", "2;2;2;2;2;2;2;2;2;2;2;2;2\r\n"
                                                   "1;0;2;1;0;2;1;0;2;1;0;2;1\r\n"
                                                   "0;0;1;1;2;2;0;0;1;1;2;2;0\r\n");

    auto* f = new TFTippverw(w.dialoge);
    f->show();
    w.dialoge.setNextFileName(links);
    f->BOpen1Click();
    w.dialoge.setNextFileName(rechts);
    f->bsSkinSpeedButton7Click();
    f->bsSkinSpeedButton6Click();

    return w.ausfuehren({[&] { w.speichern(f, ordner.filePath("ftippverw.png")); },
                         [&] { f->resize(1300, 760); },
                         [&] { w.speichern(f, ordner.filePath("ftippverw_gross.png")); },
                         [&] { f->resize(640, 480); },
                         [&] { w.speichern(f, ordner.filePath("ftippverw_klein.png")); }},
                        300);
}
