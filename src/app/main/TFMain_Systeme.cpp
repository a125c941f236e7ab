// The reduced VEW systems.

#include "app/main/TFMain.h"

#include "app/common/Befehl.h"
#include "generate/Vew.h"

#include <QCheckBox>
#include <QLabel>

namespace ombrelo {

// The system is the one that matches the sliders' structure, whatever the
// combo box shows.
void TFMain::BVEWClick() {
    const int l = lauf_.slider().struktur().VEWindex;
    if (l < 1) return; // the button is disabled then
    const std::optional<SystemStruktur> s = systemStrukturAufnehmen();
    if (!s) return;
    WarteCursor warten;
    const std::vector<Tippreihe> reihen = VEWAnwenden(*s, l);
    if (reihen.empty()) return; // the structure no longer is the system's
    lauf_.reihenSetzen(reihen, Lauf::Herkunft::Vew, QStringLiteral("VEW-System"));
}

} // namespace ombrelo
