#pragma once
// The tip-row text format: per row the 13 signs joined by ",", CR LF after
// every line.

#include "model/Tippreihe.h"

#include <span>
#include <string>
#include <vector>

namespace ombrelo {

std::string reihenAlsText(const std::vector<Tippreihe>& reihen);
// Rows given as cell sets, the signs joined by trenner ("," for the text
// file and the clipboard, ";" for CSV), CR LF after every line. A set that is
// no row (not one cell per game) gives an empty line.
std::string mengenAlsText(std::span<const TErg> reihen, char trenner);

} // namespace ombrelo
