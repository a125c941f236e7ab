#pragma once
// Windows-1252 text, as the program's 8-bit files hold it, to and from UTF-8.

#include <string>
#include <string_view>

namespace ombrelo {

std::string win1252ZuUtf8(std::string_view bytes);
// Characters without a Windows-1252 code become '?'.
std::string utf8ZuWin1252(std::string_view utf8);

} // namespace ombrelo
