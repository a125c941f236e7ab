/*
 * Validates UTF-8 and repairs it byte by byte, decodes UTF-16 and counts characters.
 * gueltigeLaenge decides for istUtf8 and utf8Bereinigen how long a well-formed sequence is, and
 * utf8Anhaengen encodes the code points that utf16ZuUtf8 produces.
 */
#include "model/Utf8.h"

#include <cstdint>

namespace ombrelo {
namespace {

// U+FFFD in UTF-8, used for every byte or unit that cannot be decoded.
constexpr std::string_view Ersatz = "\xEF\xBF\xBD";

bool folgeByte(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

void utf8Anhaengen(std::string& s, char32_t c) {
    // The sequence length follows the code point's range; for example U+00E4 becomes C3 A4.
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// Length of the well-formed sequence at t[i], 0 when there is none.
std::size_t gueltigeLaenge(std::string_view t, std::size_t i) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    // The second byte's range also excludes overlong forms, surrogates and code points above
    // U+10FFFF; lead bytes C0, C1 and F5..FF are never valid.
    unsigned char min2 = 0x80, max2 = 0xBF; // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) min2 = 0xA0; // overlong
        if (b == 0xED) max2 = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) min2 = 0x90; // overlong
        if (b == 0xF4) max2 = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is checked before any continuation byte is read, so a sequence cut off at the end
    // gives 0.
    if (i + n > t.size()) return 0;
    const auto b2 = static_cast<unsigned char>(t[i + 1]);
    if (b2 < min2 || b2 > max2) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (!folgeByte(static_cast<unsigned char>(t[i + k]))) return 0;
    return n;
}

} // namespace

bool istUtf8(std::string_view t) {
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = gueltigeLaenge(t, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string utf8Bereinigen(std::string_view t) {
    // Valid text comes back unchanged without being rebuilt.
    if (istUtf8(t)) return std::string(t);
    std::string s;
    s.reserve(t.size() + 16);
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = gueltigeLaenge(t, i);
        // Only one byte is consumed, so each byte of a broken sequence becomes its own U+FFFD.
        if (n == 0) {
            s += Ersatz;
            ++i;
        } else {
            s.append(t.substr(i, n));
            i += n;
        }
    }
    return s;
}

std::string utf16ZuUtf8(std::string_view bytes, bool bigEndian) {
    // Halving drops an odd last byte.
    const std::size_t n = bytes.size() / 2;
    auto einheit = [&](std::size_t k) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[2 * k]);
        const auto b = static_cast<unsigned char>(bytes[2 * k + 1]);
        return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::string s;
    s.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const char32_t c = einheit(k);
        // A high surrogate joins with the next unit only when that unit is a low surrogate.
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < n) {
            const char32_t d = einheit(k + 1);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                utf8Anhaengen(s, 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
                ++k;
                continue;
            }
        }
        // Any surrogate that is still left here has no partner.
        if (c >= 0xD800 && c <= 0xDFFF)
            s += Ersatz;
        else
            utf8Anhaengen(s, c);
    }
    return s;
}

std::size_t utf8Laenge(std::string_view t) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (i == 0 || !folgeByte(static_cast<unsigned char>(t[i]))) ++n;
    return n;
}

std::size_t utf8ZeichenBytes(std::string_view t, std::size_t i) {
    // The lead byte plus the continuation bytes that follow it; the lead is not validated.
    std::size_t k = i + 1;
    while (k < t.size() && folgeByte(static_cast<unsigned char>(t[k])))
        ++k;
    return k - i;
}

} // namespace ombrelo
