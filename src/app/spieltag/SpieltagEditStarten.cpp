#include "app/spieltag/SpieltagEditStarten.h"

#include "app/common/Einstellungen.h"
#include "app/common/Starter.h"
#include "app/main/TFMain.h"
#include "app/spieltag/TFSpieltagEdit.h"

#include <QFileInfo>

namespace ombrelo {
namespace {

// What "Spieltag einlesen..." does once its dialog has a file: load, evaluate,
// and remember the file for the next start.
bool imHauptfensterEinlesen(TFMain& fmain, const QString& pfad) {
    if (!fmain.SpieltagEinlesen(pfad)) return false;
    fmain.BAuswertenClick();
    const std::string datei = QFileInfo(pfad).absoluteFilePath().toStdString();
    optionenAendern([&](OptionenDatei& d) { d.schreibe(Opt::StartSpieltag, datei); });
    return true;
}

} // namespace

void spieltagEditStarten(TFMain& fmain, Dialoge& dialoge) {
    fensterStarten<TFSpieltagEdit>(QStringLiteral("FSpieltagEdit"), [&] {
        // a child window of the main window: it goes with it
        auto* f = new TFSpieltagEdit(
            dialoge, [] { return QDate::currentDate(); }, &fmain);
        f->setzeUebernehmen(
            [&fmain](const QString& pfad) { return imHauptfensterEinlesen(fmain, pfad); });
        return f;
    });
}

} // namespace ombrelo
