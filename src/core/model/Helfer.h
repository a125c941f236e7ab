#pragma once
// Small text helpers shared by every table and command.

#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrelo {

// True unless the text is exactly "1", "0" or "2".
bool KeinTZ(std::string_view text);

// Blanks around are dropped; empty gives 0; anything but a decimal integer
// throws KonvertierFehler with the text the general error box shows.
int StrInInteger(std::string_view text);

struct KonvertierFehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view trimmen(std::string_view s);

} // namespace ombrelo
