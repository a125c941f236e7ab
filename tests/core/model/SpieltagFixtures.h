#pragma once
// The matchday fixtures of tests/data, built through the record codec. The
// program spieltag_fixtures_schreiben writes them; a test checks that the
// checked-in files still equal what is built here.

#include "model/Spieltag.h"

#include <array>
#include <string>

namespace ombrelo::testdaten {

struct SpieltagFixture {
    const char* datei;
    TSpieltag (*bauen)();
};

TSpieltag spieltagBeendet();   // games 1..8 finished, 9..13 with kick-offs
TSpieltag spieltagGelost();    // game 4 drawn by lot, game 11 drawn and finished, game 12 bare
TSpieltag spieltagDrittel();   // every tendency a third
TSpieltag spieltagFavoriten(); // 60 / 25 / 15 on every game

inline const std::array<SpieltagFixture, 4> SpieltagFixtures = {{
    {"beendet.sptag", spieltagBeendet},
    {"gelost.sptag", spieltagGelost},
    {"drittel.sptag", spieltagDrittel},
    {"favoriten.sptag", spieltagFavoriten},
}};

// ranks from tendencies: highest first, ties in slip order
void raengeSetzen(TSpieltag& s, int i);

} // namespace ombrelo::testdaten
