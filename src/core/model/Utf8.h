#pragma once
// UTF-8 as the row tables hold it: repairing text from outside, UTF-16 input,
// and counting characters the way the user sees them.

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrelo {

// Every byte that does not belong to a well-formed UTF-8 sequence becomes
// U+FFFD, so that whatever a file or the clipboard brought stays valid text.
std::string utf8Bereinigen(std::string_view text);
bool istUtf8(std::string_view text);

// UTF-16 code units (little- or big-endian) to UTF-8; an unpaired surrogate
// becomes U+FFFD, an odd last byte is dropped.
std::string utf16ZuUtf8(std::string_view bytes, bool bigEndian);

// appends the code point c as UTF-8
void utf8Anhaengen(std::string& s, char32_t c);

// number of characters (code points); continuation bytes are not counted
std::size_t utf8Laenge(std::string_view text);
// byte length of the character that starts at text[i]
std::size_t utf8ZeichenBytes(std::string_view text, std::size_t i);

} // namespace ombrelo
