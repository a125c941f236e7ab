#pragma once
// Reading the text of table cells and lines: signs, whole numbers, trimmed
// and split pieces.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// The pieces of text between the separators, empty ones included. Empty text
// or limit < 0: no piece; empty separator: the whole text. With limit > 0 the
// limit-th piece takes the rest of the text. A separator at the very end
// gives no empty last piece.
std::vector<std::string> Explode(std::string_view separator, std::string_view text, int limit = 0);

} // namespace ombrelo
