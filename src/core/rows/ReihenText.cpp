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

} // namespace ombrelo
