// The evaluation commands: "Aus- werten", the result boxes as the user fills
// them, and "Ergebnisse löschen".

#include "app/main/TFMain.h"

#include "app/main/ErgebnisLeiste.h"

namespace ombrelo {

void TFMain::BAuswertenClick() {
    lauf_.auswerten();
}

void TFMain::ETzChange(int spiel, const QString& text) {
    lauf_.ergebnisSetzen(spiel, text.toStdString());
    if (ergebnisLeiste_->sofort()) lauf_.auswerten();
}

void TFMain::cbFinClick(int spiel, bool beendet) {
    lauf_.beendetSetzen(spiel, beendet);
    if (ergebnisLeiste_->sofort()) lauf_.auswerten();
}

void TFMain::bsSkinSpeedButton6Click() {
    lauf_.ergebnisseLeeren();
    if (ergebnisLeiste_->sofort()) lauf_.auswerten();
}

} // namespace ombrelo
