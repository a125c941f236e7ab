// The row table's own commands: its colouring, the four sorts and emptying it.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Farbe.h"
#include "app/common/Tabellen.h"
#include "app/main/ReihenPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace ombrelo {
void TFMain::RGMarkClick() {
    lauf_.markierungSetzen(reihen_->markierung() == 1 ? Markierung::TendenzABC
                                                      : Markierung::BaenkeUndZW);
}

void TFMain::BSortier14Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Richtige);
}

void TFMain::BSortier15Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Chancen);
}

// Back to the order the rows were produced in: by row number.
void TFMain::bsSkinSpeedButton8Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Nummer);
}

void TFMain::bsSkinSpeedButton9Click() {
    WarteCursor warten;
    lauf_.sortieren(Lauf::Sortierung::Quotenfaktor);
}

void TFMain::BGridDelClick() {
    lauf_.leeren();
}

} // namespace ombrelo
