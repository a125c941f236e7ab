#include "rows/ReihenText.h"

namespace ombrelo {

void reihenAnhaengen(std::string& aus, const std::vector<Tippreihe>& reihen, std::size_t von,
                     std::size_t bis, char trenner) {
    const std::size_t alt = aus.size();
    aus.resize(alt + (bis - von) * ReihenZeilenLaenge);
    char* p = aus.data() + alt;
    for (std::size_t i = von; i < bis; ++i)
        p = reiheFormatieren(p, reihen[i], trenner);
}

std::string reihenAlsText(const std::vector<Tippreihe>& reihen) {
    std::string s;
    reihenAnhaengen(s, reihen, 0, reihen.size(), ',');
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
