// The reduced VEW systems.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "app/common/Dialoge.h"
#include "app/common/Text.h"
#include "generate/Generator.h"
#include "generate/Vew.h"

#include <QCheckBox>
#include <QLabel>

namespace ombrelo {

// The system is the one that matches the sliders' structure, whatever the
// combo box shows.
void TFMain::BVEWClick() {
    const int l = lauf_.slider.struktur().VEWindex;
    if (l < 1) return; // the button is disabled then
    const TSlider werte = lauf_.slider.werte();
    // a game without any sign has no sign to lay a system column onto
    if (const std::string fehler = generatorFehler(werte, 1); !fehler.empty()) {
        dialoge_.fehler(this, qs(fehler));
        return;
    }
    WarteCursor warten;
    const SystemStruktur s = StrukturAufnehmen(werte, cbOriginal->isChecked(), lauf_.zufall);
    const std::vector<Tippreihe> reihen = VEWAnwenden(s, l);
    if (reihen.empty()) return; // the structure no longer is the system's
    reihenInG1(reihen);
    Restarbeiten(VEW[l].TR);
    LDatei->setText(QStringLiteral("VEW-System"));
}

} // namespace ombrelo
