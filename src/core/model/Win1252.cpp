/*
 * Converts between Windows-1252 and UTF-8. Bytes 0x80..0x9F go through the Mitte table, and code
 * points 0xA0..0xFF map to the byte of the same value. The five code-page holes stay C1 code
 * points, so a read and write pair keeps those bytes.
 */
#include "model/Win1252.h"

#include "model/Utf8.h"

#include <array>
#include <cstdint>

namespace ombrelo {
namespace {

// 0x80..0x9F; 0 where the code page leaves the byte undefined
constexpr std::array<char32_t, 32> Mitte = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

std::string win1252ZuUtf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F)
            c = Mitte[b - 0x80] ? Mitte[b - 0x80] : b; // undefined: keep as C1
        utf8Anhaengen(s, c);
    }
    return s;
}

std::string utf8ZuWin1252(std::string_view u) {
    std::string s;
    s.reserve(u.size());
    for (std::size_t i = 0; i < u.size();) {
        const auto b = static_cast<std::uint8_t>(u[i]);
        char32_t c = 0;
        int laenge = 1;
        if (b < 0x80)
            c = b;
        else if ((b & 0xE0) == 0xC0)
            c = b & 0x1F, laenge = 2;
        else if ((b & 0xF0) == 0xE0)
            c = b & 0x0F, laenge = 3;
        else if ((b & 0xF8) == 0xF0)
            c = b & 0x07, laenge = 4;
        else
            c = 0xFFFD;
        // A broken sequence gives one '?' and costs only its lead byte, so a
        // line break or a sign after it is never swallowed.
        bool heil = i + static_cast<std::size_t>(laenge) <= u.size();
        for (int k = 1; heil && k < laenge; ++k) {
            const auto f = static_cast<std::uint8_t>(u[i + static_cast<std::size_t>(k)]);
            heil = (f & 0xC0) == 0x80;
            c = (c << 6) | (f & 0x3F);
        }
        constexpr std::array<char32_t, 5> Mindestens = {0, 0, 0x80, 0x800, 0x10000};
        // An overlong form such as C0 80 decodes to 0, below Mindestens[2] = 0x80, so it becomes
        // '?'.
        if (!heil || (laenge > 1 && c < Mindestens[static_cast<std::size_t>(laenge)])) {
            c = 0xFFFD;
            laenge = 1;
        }
        i += static_cast<std::size_t>(laenge);
        // These code points equal their Windows-1252 byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            s += static_cast<char>(c);
            continue;
        }
        char aus = '?';
        // Looks up the table in reverse; U+20AC gives 0x80, and a C1 code point in a hole gives
        // its own byte.
        for (int k = 0; k < 32; ++k)
            if (Mitte[k] == c || (Mitte[k] == 0 && c == static_cast<char32_t>(0x80 + k)))
                aus = static_cast<char>(0x80 + k);
        // Stays '?' when no byte of the code page holds the character.
        s += aus;
    }
    return s;
}

} // namespace ombrelo
