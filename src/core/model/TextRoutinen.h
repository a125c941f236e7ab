#pragma once
// Two small routines of the shared unit: cutting a text at a separator, and
// the weekday and time of a kick-off.

#include <string>
#include <string_view>
#include <vector>

namespace ombrelo {

// The pieces of text between the separators, empty ones included. Empty text
// or limit < 0: no piece; empty separator: the whole text. With limit > 0 the
// limit-th piece takes the rest of the text. A separator at the very end
// gives no empty last piece.
std::vector<std::string> Explode(std::string_view separator, std::string_view text, int limit = 0);

// dt as the matchday file stores it: days since 1899-12-30, the fraction the
// local time of day. wochentag := "Mo".."So" (ISO weekday), zeit := "hh:nn"
// (24-hour). A value that is no date of the years 1..9999 gives two empty texts.
void DateundTimeSplit(double dt, std::string& wochentag, std::string& zeit);

} // namespace ombrelo
