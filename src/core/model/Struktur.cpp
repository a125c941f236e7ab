/*
 * Counts a structure's bankers, two-ways and three-ways and multiplies out its combinations; a
 * game that is both banker and two-way counts as a banker only.
 */
#include "model/Struktur.h"

namespace ombrelo {

int Struktur::baenke() const {
    int n = 0;
    for (int g = 1; g <= Spiele; ++g)
        n += Bank[g];
    return n;
}

int Struktur::zweiwege() const {
    int n = 0;
    for (int g = 1; g <= Spiele; ++g)
        n += ZW[g] && !Bank[g];
    return n;
}

// Example: 2 two-ways and 3 three-ways give 27 * 4 = 108.
std::uint32_t kombinationen(int zweiwege, int dreiwege) {
    std::uint32_t n = 1;
    for (int i = 0; i < dreiwege; ++i)
        n *= 3;
    for (int i = 0; i < zweiwege; ++i)
        n *= 2;
    return n;
}

std::uint32_t Struktur::vollsystem() const {
    return kombinationen(zweiwege(), dreiwege());
}

} // namespace ombrelo
