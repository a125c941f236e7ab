// Saves pictures of the small windows for looking at them: the start window,
// the help window (a page and a search), the about window and the calendar.
// fenster_bild <folder>. Runs on whatever display Qt is given.

#include "TestDialoge.h"

#include "app/common/Anwendung.h"
#include "app/common/TFHilfe.h"
#include "app/main/TFInfo.h"
#include "app/main/TFKal.h"
#include "app/main/TFStart.h"

#include <QDir>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: fenster_bild <ordner>\n");
        return 2;
    }
    Anwendung app(argc, argv);
    app.deutschLaden();
    TestDialoge dialoge;
    app.setzeDialoge(&dialoge);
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
    auto* info = new TFInfo;
    info->show();
    auto* kal = new TFKal(dialoge);
    kal->show();

    QTimer::singleShot(500, [&] {
        bool ok = true;
        auto speichern = [&](QWidget* w, const char* name) {
            const QString datei = ordner.filePath(QString::fromLatin1(name));
            const bool gut = w->grab().save(datei);
            std::fprintf(stderr, "%s %s\n",
                         gut ? "gespeichert:" : "nicht gespeichert:", qPrintable(datei));
            ok = ok && gut;
        };
        speichern(start, "fstart.png");
        speichern(hilfe, "fhilfe.png");
        speichern(suche, "fhilfe_suche.png");
        speichern(treffer, "fhilfe_treffer.png");
        speichern(info, "finfo.png");
        speichern(kal, "fkal.png");
        app.exit(ok ? 0 : 1);
    });
    return app.exec();
}
