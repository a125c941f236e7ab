#pragma once
// The desktop's calculator: the command "Rechner" starts the first one found
// on PATH and is hidden when there is none.

#include <QString>

#include <optional>

namespace ombrelo {

// full path of the calculator, nothing when none is installed
std::optional<QString> rechnerProgramm();
// false when there is none or it could not be started
bool rechnerStarten();

} // namespace ombrelo
