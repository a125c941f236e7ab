#include "model/Zahlformat.h"

#include "model/Helfer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    std::uint64_t betrag = negativ ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string s = gruppieren(std::to_string(betrag));
    return negativ ? "-" + s : s;
}

std::string formatDezimal(double x, int nachkomma) {
    // printf rounds the exact binary value, which is what the display needs
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkomma, std::fabs(x));
    std::string s(puffer);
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
    char* ende = nullptr;
    double v = std::strtod(c.c_str(), &ende);
    if (ende != c.c_str() + c.size()) return std::nullopt;
    return v;
}

} // namespace ombrelo
