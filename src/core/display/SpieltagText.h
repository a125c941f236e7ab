#pragma once
// How the fields of a loaded matchday look in the main window: texts, colours
// and fonts that a window only has to paint. Game numbers are 1..13.

#include "display/Farben.h"
#include "model/Spieltag.h"

#include <optional>
#include <string>

namespace ombrelo {

inline constexpr Farbe LosFarbe = 0xBEF8E8;     // drawn by lot
inline constexpr Farbe ToreFarbe = 0x004040;    // time panel of a finished game
inline constexpr Farbe AnpfiffFarbe = 0x0E61A5; // time panel with a kick-off

struct PanelStil {
    Farbe hintergrund = Weiss;
    Farbe schrift = Schwarz;
    int punkt = 8; // font size
    bool fett = false;
    friend bool operator==(const PanelStil&, const PanelStil&) = default;
};
// Every look sets colour, size and weight, so nothing of an earlier
// matchday's look stays behind on a panel.
inline constexpr PanelStil ToreStil{ToreFarbe, Weiss, 9, true};
inline constexpr PanelStil AnpfiffStil{AnpfiffFarbe, Weiss, 8, false};
inline constexpr PanelStil GelostStil{LosFarbe, Schwarz, 9, false};

// Time panel: the goals "2 : 1" of a finished game; else the kick-off
// "Sa 15:30"; else "gelost" for a game drawn by lot; else empty with the
// panel's own look (stil empty).
struct ZeitAnzeige {
    std::string text;
    std::optional<PanelStil> stil;
};
ZeitAnzeige zeitAnzeige(const TSpieltag& s, int i);

// Result box and finished box: the sign of a finished game, else empty; the
// background of a game drawn by lot is LosFarbe, finished or not, every other
// box has its own background (empty).
struct ErgebnisAnzeige {
    std::string text;
    bool beendet = false;
    std::optional<Farbe> hintergrund;
};
ErgebnisAnzeige ergebnisAnzeige(const TSpieltag& s, int i);

// "home - away"
std::string paarungText(const TSpieltag& s, int i);

// Tendency panel colours of rank 1..4 (A, B, C, and 4 as C).
struct RangStil {
    Farbe hintergrund;
    Farbe schrift;
};
RangStil tendenzStil(int rang);

// Two-letter weekday and "hh:nn": "Sa 15:30"; empty for 0, negative or
// unreadable values.
std::string anpfiffText(double anpfiff);

// The matchday's day and the next: "6./7.3.2021", "31.3./1.4.2021",
// "31.12./1.1.2022"; empty for an unreadable date.
std::string SpieltagSpanne(double datum);

// The date label LTag in the German short date format: "06.03.2021".
std::string LTagText(double datum);

} // namespace ombrelo
