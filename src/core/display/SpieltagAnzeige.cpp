#include "display/SpieltagAnzeige.h"

#include "evaluate/Tendenz.h"

namespace ombrelo {

SpieltagAnzeige spieltagAnzeige(const TSpieltag& s) {
    SpieltagAnzeige a;
    for (int i = 1; i <= Spiele; ++i) {
        SpielAnzeige& spiel = a.spiele[i];
        spiel.paarung = paarungText(s, i);
        const TendenzWandlung w = TendenzWandeln(s.tendenz[i]);
        for (int k = 1; k <= 3; ++k) {
            const RangStil stil = tendenzStil(s.tendnum[i][k]);
            spiel.tendenz[k] = {w.texte[k], stil.hintergrund, stil.schrift};
        }
        spiel.ergebnis = ergebnisAnzeige(s, i);
        spiel.zeit = zeitAnzeige(s, i);
    }
    a.LTag = LTagText(s.datum);
    a.QSlide = QSlide(s);
    a.TendM = TendMAusSpieltag(s);
    return a;
}

Ergebnisse ergebnisseNachLaden(const TSpieltag& s) {
    Ergebnisse erg{};
    for (int i = 1; i <= Spiele; ++i) {
        const ErgebnisAnzeige box = ergebnisAnzeige(s, i);
        erg[i] = {ergebnisZeichen(box.text), box.beendet};
    }
    return erg;
}

} // namespace ombrelo
