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

std::string mengenAlsText(std::span<const TErg> reihen, char trenner) {
    std::string s;
    s.reserve(reihen.size() * 27);
    for (TErg m : reihen) {
        if (const std::optional<Tippreihe> r = ergZuReihe(m))
            for (int g = 0; g < Spiele; ++g) {
                if (g) s += trenner;
                s += zeichenChar((*r)[g]);
            }
        s += "\r\n";
    }
    return s;
}

} // namespace ombrelo
