#include "display/Zahlformat.h"

#include "model/Zelltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ombrelo {
namespace {

std::string gruppieren(std::string ziffern) {
    std::string aus;
    const int n = static_cast<int>(ziffern.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) aus += '.';
        aus += ziffern[i];
    }
    return aus;
}

} // namespace

std::string formatGanz(std::int64_t n) {
    const bool negativ = n < 0;
    std::uint64_t betrag =
        negativ ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string s = gruppieren(std::to_string(betrag));
    return negativ ? "-" + s : s;
}

std::size_t formatDezimalIn(char* ziel, double x, int nachkomma) {
    // to_chars rounds the exact binary value as printf does, which is what the
    // display needs, but ignores the C locale (a Qt program takes it from the
    // environment, and a German one would turn printf's point into a comma)
    char roh[400];
    const int stellen = std::clamp(nachkomma, 0, 60);
    auto [ende, fehler] =
        std::to_chars(roh, roh + sizeof roh, std::fabs(x), std::chars_format::fixed, stellen);
    if (fehler != std::errc{}) {
        roh[0] = '0';
        ende = roh + 1;
    }
    const char* punkt = std::find(roh, ende, '.');
    const bool null = std::all_of(roh, ende, [](char ch) { return ch == '0' || ch == '.'; });
    char* p = ziel;
    if (x < 0 && !null) *p++ = '-';
    const auto n = punkt - roh;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) *p++ = '.';
        *p++ = roh[i];
    }
    if (punkt != ende) {
        *p++ = ',';
        p = std::copy(punkt + 1, static_cast<const char*>(ende), p);
    }
    return static_cast<std::size_t>(p - ziel);
}

std::string formatDezimal(double x, int nachkomma) {
    char puffer[DezimalPlatz];
    return std::string(puffer, formatDezimalIn(puffer, x, nachkomma));
}

std::optional<double> leseDezimal(std::string_view text) {
    std::string_view t = trimmen(text);
    if (t.empty()) return std::nullopt;
    std::string c;
    for (char ch : t) {
        if (ch == '.') continue;
        c += (ch == ',') ? '.' : ch;
    }
    // from_chars, unlike strtod, reads the point whatever the C locale says
    const char* anfang = c.data();
    if (c.size() > 1 && c[0] == '+' && c[1] != '-') ++anfang;
    double v = 0;
    const auto [ende, fehler] = std::from_chars(anfang, c.data() + c.size(), v);
    if (fehler != std::errc{} || ende != c.data() + c.size()) return std::nullopt;
    return v;
}

} // namespace ombrelo
