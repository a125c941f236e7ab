#pragma once
// The tip-row text format: per row the 13 signs joined by ",", CR LF after
// every line.

#include "model/Tippreihe.h"

#include <string>
#include <vector>

namespace ombrelo {

std::string reihenAlsText(const std::vector<Tippreihe>& reihen);

} // namespace ombrelo
