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

std::string formatDezimal(double x, int nachkomma) {
    // to_chars rounds the exact binary value as printf does, which is what the
    // display needs, but ignores the C locale (a Qt program takes it from the
    // environment, and a German one would turn printf's point into a comma)
    char puffer[400];
    const int stellen = std::clamp(nachkomma, 0, 60);
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x),
                                              std::chars_format::fixed, stellen);
    std::string s = fehler == std::errc{} ? std::string(puffer, ende) : std::string("0");
    std::string ganz = s, rest;
    if (auto p = s.find('.'); p != std::string::npos) {
        ganz = s.substr(0, p);
        rest = s.substr(p + 1);
    }
    std::string aus = gruppieren(ganz);
    if (!rest.empty()) aus += ',' + rest;
    const bool null = aus.find_first_not_of("0.,") == std::string::npos;
    return (x < 0 && !null) ? "-" + aus : aus;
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
