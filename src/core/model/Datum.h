#pragma once
// Date and time values of the record files: a double counting days since
// 1899-12-30, the fraction being the time of day (local time). The whole part
// is the date (toward zero), the time is the fraction's absolute value, taken
// to the millisecond as the files' writer did.

#include <optional>
#include <string>

namespace ombrelo {

struct Kalendertag {
    int jahr = 0, monat = 0, tag = 0;
    int wochentag = 0; // ISO: Monday 1 .. Sunday 7
};

struct Uhrzeit {
    int stunde = 0, minute = 0, sekunde = 0, milli = 0;
};

// years 1..9999; nothing for values outside or NaN
std::optional<Kalendertag> kalendertagVon(double datum);
std::optional<Uhrzeit> uhrzeitVon(double datum);

// the inverse, for building records; the date must lie in 1..9999
double datumWert(int jahr, int monat, int tag, int stunde = 0, int minute = 0);

// wochentag := "Mo".."So" (ISO weekday), zeit := "hh:nn" (24-hour) of a kick-off.
// A value that is no date of the years 1..9999 gives two empty texts.
void DateundTimeSplit(double dt, std::string& wochentag, std::string& zeit);

} // namespace ombrelo
