#pragma once
// Numbers as the user reads them: German separators whatever the machine's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombrelo {

// 1594323 -> "1.594.323"
std::string formatGanz(std::int64_t n);
// 2082.3, 1 -> "2.082,3"; rounds halves to even like the display routines
std::string formatDezimal(double x, int nachkomma);
// The same text written at ziel, which holds DezimalPlatz bytes; returns its
// length. For output loops that must not build a string per number.
inline constexpr std::size_t DezimalPlatz = 512;
std::size_t formatDezimalIn(char* ziel, double x, int nachkomma);
// "2.082,3" -> 2082.3; blanks around allowed; nothing for a non-number
std::optional<double> leseDezimal(std::string_view text);

} // namespace ombrelo
