#include "model/Helfer.h"

#include <charconv>

namespace ombrelo {

bool KeinTZ(std::string_view text) { return !(text == "1" || text == "0" || text == "2"); }

std::string_view trimmen(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

int StrInInteger(std::string_view text) {
    std::string_view t = trimmen(text);
    if (t.empty()) return 0;
    std::string_view zahl = t;
    if (zahl.front() == '+') zahl.remove_prefix(1);
    int wert = 0;
    auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (zahl.empty() || fehler != std::errc{} || ende != zahl.data() + zahl.size())
        throw KonvertierFehler("'" + std::string(t) + "' ist kein gültiger Ganzzahlwert.");
    return wert;
}

} // namespace ombrelo
