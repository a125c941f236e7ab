#include "app/spieltag/SpieltagEditStarten.h"

#include "app/common/Starter.h"
#include "app/main/TFMain.h"
#include "app/spieltag/TFSpieltagEdit.h"

namespace ombrelo {

void spieltagEditStarten(TFMain& fmain, Dialoge& dialoge) {
    fensterStarten<TFSpieltagEdit>(QStringLiteral("FSpieltagEdit"), [&] {
        // a child window of the main window: it goes with it
        auto* f = new TFSpieltagEdit(
            dialoge, [] { return QDate::currentDate(); }, &fmain);
        f->setzeUebernehmen(
            [&fmain](const QString& pfad) { return fmain.spieltagUebernehmen(pfad); });
        return f;
    });
}

} // namespace ombrelo
