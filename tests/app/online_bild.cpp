// Saves pictures of the download and update windows for looking at them: the
// download window fresh and after a failed fetch, the update window after a
// check that offers a package, with the package stored and the news page.
// online_bild <folder>. Serves its own pages on 127.0.0.1.

#include "BildHilfe.h"
#include "TestServer.h"

#include "app/online/TFUpdate.h"
#include "app/online/TFspTag.h"
#include "online/UpdateInfo.h"

#include <QDir>
#include <QPushButton>
#include <QTextBrowser>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "online_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    TestServer server;
    qputenv("OMBRELO_SERVER", server.adresse().toUtf8());
    server.setze("/downloads/verinfos.omb",
                 {{200, QByteArray::fromStdString(updateInfoSatz("1.3.0.0"))}});
    server.setze("/downloads/ombupdate.deb", {{200, QByteArray(4000, 'p')}});
    server.setze(
        "/neuigkeiten.html",
        {{200, QByteArrayLiteral("<h2>Neu in Ombrelo 1.3</h2><ul><li>Spieltage als CSV</li>"
                                 "<li>Schnellere Auswertung</li></ul><p><a href=\"/liste.html\">"
                                 "Alle Änderungen</a></p>")}});

    auto* spTag =
        new TFspTag(w.dialoge, [] { return QDateTime(QDate(2026, 12, 9), QTime(12, 0)); });
    spTag->setzeVerbindung([] { return true; });
    spTag->show();
    auto* gross = new TFspTag(w.dialoge, [] { return QDateTime::currentDateTime(); });
    gross->resize(420, 300);
    gross->show();
    auto* update = new TFUpdate(w.dialoge);
    update->setzeVerbindung([] { return true; });
    update->show();

    return w.ausfuehren({[&] {
                             w.speichern(spTag, ordner.filePath("fsptag.png"));
                             w.speichern(gross, ordner.filePath("fsptag_gross.png"));
                             w.speichern(update, ordner.filePath("fupdate.png"));
                             spTag->BAbrufen->click(); // 404: failure picture and message
                             update->BPruefen->click();
                             update->BNeues->setEnabled(true);
                         },
                         [&] {
                             w.speichern(spTag, ordner.filePath("fsptag_fehler.png"));
                             update->BDown->click();
                         },
                         [&] { update->BNeues->click(); },
                         [&] {
                             w.speichern(update, ordner.filePath("fupdate_angebot.png"));
                             update->resize(560, 360);
                         },
                         [&] {
                             w.speichern(update, ordner.filePath("fupdate_klein.png"));
                             w.gefragtZeigen();
                         }},
                        700);
}
