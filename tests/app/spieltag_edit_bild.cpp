// Saves pictures of "Spieltag bearbeiten": a matchday read from the example
// CSV with results entered, at its default size and resized, in tendency
// mode, and the main window after "Übernehmen".
// spieltag_edit_bild <folder>. Runs on whatever display Qt is given.

#include "BildHilfe.h"

#include "app/common/Ordner.h"
#include "app/main/TFMain.h"
#include "app/spieltag/SpieltagEditModell.h"
#include "app/spieltag/SpieltagEditStarten.h"
#include "app/spieltag/TFSpieltagEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QRadioButton>

using namespace ombrelo;

int main(int argc, char** argv) {
    if (!aufrufPruefen(argc, "spieltag_edit_bild <ordner>")) return 2;
    BildWerkzeug w(argc, argv);
    w.app.deutschLaden();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    ordnerAnlegen();

    TFMain fmain(w.dialoge);
    fmain.show();
    spieltagEditStarten(fmain, w.dialoge);
    TFSpieltagEdit* edit = nullptr;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<TFSpieltagEdit*>(fenster)) edit = e;
    if (!edit) return 1;
    w.dialoge.setNextFileName(QStringLiteral(OMBRELO_TESTDATA "/spieltag-quoten.csv"));
    edit->BCsvClick();
    SpieltagEditModell& m = edit->modell();
    using M = SpieltagEditModell;
    const auto setze = [&](int spiel, int spalte, const QVariant& wert, int rolle = Qt::EditRole) {
        m.setData(m.index(spiel - 1, spalte), wert, rolle);
    };
    setze(1, M::Beendet, Qt::Checked, Qt::CheckStateRole);
    setze(1, M::Tore, QStringLiteral("2:1"));
    setze(4, M::Beendet, Qt::Checked, Qt::CheckStateRole);
    setze(4, M::Tore, QStringLiteral("0:0"));
    setze(7, M::Gelost, Qt::Checked, Qt::CheckStateRole);
    setze(7, M::Beendet, Qt::Checked, Qt::CheckStateRole);
    setze(7, M::Ergebnis, QStringLiteral("2"));
    setze(9, M::Quote0, QStringLiteral("1,0")); // shown without tendencies until mended
    edit->raise();

    return w.ausfuehren({[&] {
                             w.speichern(edit, ordner.filePath("fspieltagedit.png"));
                             w.bildschirmSpeichern(ordner.filePath("fspieltagedit_bildschirm.png"));
                             edit->resize(860, 420);
                         },
                         [&] {
                             w.speichern(edit, ordner.filePath("fspieltagedit_klein.png"));
                             edit->resize(1180, 520);
                             setze(9, M::Quote0, QStringLiteral("3,50"));
                             edit->findChild<QRadioButton*>(QStringLiteral("RBTendenzen"))->click();
                             setze(2, M::Tendenz1, QStringLiteral("40"));
                         },
                         [&] {
                             w.speichern(edit, ordner.filePath("fspieltagedit_tendenzen.png"));
                             w.dialoge.setNextFileName(SpielPfad() +
                                                       QStringLiteral("06032021.sptag"));
                             edit->BUebernehmenClick();
                             w.gefragtZeigen();
                             fmain.raise();
                         },
                         [&] { w.speichern(&fmain, ordner.filePath("fmain_uebernommen.png")); }},
                        500);
}
