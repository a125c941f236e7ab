#include "rows/ReihenText.h"

namespace ombrelo {

std::string reihenAlsText(const std::vector<Tippreihe>& reihen) {
    std::string s;
    s.reserve(reihen.size() * 27);
    for (const Tippreihe& r : reihen) {
        for (int g = 0; g < Spiele; ++g) {
            if (g) s += ',';
            s += zeichenChar(r[g]);
        }
        s += "\r\n";
    }
    return s;
}

} // namespace ombrelo
