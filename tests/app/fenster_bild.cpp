// Saves pictures of the small windows for looking at them: the start window,
// the help window (a page and a search), the about window and the calendar.
// fenster_bild <folder>. Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/common/TFHilfe.h"
#include "app/main/TFInfo.h"
#include "app/main/TFKal.h"
#include "app/main/TFStart.h"

#include <QDir>
#include <QTextBrowser>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "fenster_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));

    auto* start = new TFStart;
    start->startFertig();
    start->show();
    auto* hilfe = new TFHilfe;
    hilfe->zeigeKontext(1050);
    hilfe->show();
    auto* suche = new TFHilfe;
    suche->suchen(QStringLiteral("Quotenfaktor Spieltag"));
    suche->show();
    // a search result opened: the page scrolls to the first word found
    auto* treffer = new TFHilfe;
    treffer->suchen(QStringLiteral("Glücksspirale"));
    Q_EMIT treffer->findChild<QTextBrowser*>(QStringLiteral("Treffer"))
        ->anchorClicked(QUrl(QStringLiteral("qrc:/hilfe/scheinformat.html")));
    treffer->show();
    auto* info = new TFInfo(w.dialoge);
    info->show();
    auto* kal = new TFKal(w.dialoge);
    kal->show();

    return w.ausfuehren({[&] {
                            w.speichern(start, ordner.filePath("fstart.png"));
                            w.speichern(hilfe, ordner.filePath("fhilfe.png"));
                            w.speichern(suche, ordner.filePath("fhilfe_suche.png"));
                            w.speichern(treffer, ordner.filePath("fhilfe_treffer.png"));
                            w.speichern(info, ordner.filePath("finfo.png"));
                            w.speichern(kal, ordner.filePath("fkal.png"));
                        }},
                        500);
}
