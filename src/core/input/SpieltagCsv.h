#pragma once
// The matchday as a CSV file that a player writes by hand or with a
// spreadsheet: UTF-8 (a byte-order mark is allowed), ";" between fields, a
// field in double quotes may hold ";" ("" stands for one quote), lines end
// in CR LF or LF. Line 1 holds the date, line 2 the heading, then one line
// per game in any order; empty lines and empty fields at the end of a line
// do not count.
//
//   Spieltag;06.03.2021
//   Nr;Heim;Gast;Anstoß;Quote 1;Quote 0;Quote 2
//   1;FC Nordheide;SV Blauwasser 07;06.03.2021 15:30;1,50;4,00;6,50
//
// The kick-off is "TT.MM.JJJJ HH:MM" or empty; odds take "," or "." as the
// decimal separator.

#include "input/SpieltagBau.h"

#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

inline constexpr std::string_view SpieltagCsvKopf = "Nr;Heim;Gast;Anstoß;Quote 1;Quote 0;Quote 2";

struct CsvEingabeOderFehler {
    std::optional<SpieltagEingabe> eingabe;
    std::string fehler; // names the file, line and column; ends in "Ich breche erst einmal ab."
    explicit operator bool() const { return eingabe.has_value(); }
};

// The input the file gives, every field checked; datei names it in a message.
CsvEingabeOderFehler spieltagCsvLesen(std::string_view bytes, std::string_view datei);

// The new record the file gives.
SpieltagOderFehler spieltagAusCsv(std::string_view bytes, std::string_view datei);

} // namespace ombrelo
