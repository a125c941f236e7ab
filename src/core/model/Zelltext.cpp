#include "model/Zelltext.h"

#include <charconv>

namespace ombrelo {

bool KeinTZ(std::string_view text) {
    return !(text == "1" || text == "0" || text == "2");
}

std::string_view trimmen(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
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

std::vector<std::string> Explode(std::string_view sep, std::string_view text, int limit) {
    std::vector<std::string> teile;
    if (text.empty() || limit < 0) return teile;
    if (sep.empty()) return {std::string(text)};
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t pos = text.find(sep, anfang);
        if (pos == std::string_view::npos ||
            (limit > 0 && teile.size() == static_cast<std::size_t>(limit) - 1))
            pos = text.size();
        teile.emplace_back(text.substr(anfang, pos - anfang));
        anfang = pos == text.size() ? pos : pos + sep.size();
    }
    return teile;
}

} // namespace ombrelo
