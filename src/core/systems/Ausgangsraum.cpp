/*
 * Describes the outcome space by per-game sign masks and measures distances in it. The mask
 * helpers count and test outcomes. Abstaende's constructor gives each allowed sign a digit in slip
 * order, plus one shared extra digit for the signs outside the mask when some row uses one. It
 * then derives strides with game 13 fastest and runs suchen, a level-by-level multi-source
 * breadth-first search that stores each node's number of differing signs to the nearest row.
 */
#include "systems/Ausgangsraum.h"

#include <algorithm>

namespace ombrelo {

ZeichenMasken alleZeichen() {
    ZeichenMasken m{};
    for (int g = 1; g <= Spiele; ++g)
        m[g] = AlleZeichenMaske;
    return m;
}

ZeichenMasken maskenAusSlider(const TSlider& s) {
    ZeichenMasken m{};
    for (int g = 1; g <= Spiele; ++g)
        for (int j = 0; j < 3; ++j)
            if (s.v[g][j] > 0) m[g] |= static_cast<std::uint8_t>(1u << j);
    return m;
}

std::uint32_t ausgaengeAnzahl(const ZeichenMasken& m) {
    std::uint32_t n = 1;
    for (int g = 1; g <= Spiele; ++g)
        n *= static_cast<std::uint32_t>(std::popcount(static_cast<unsigned>(m[g] & 7u)));
    return n;
}

bool reiheInMasken(const Tippreihe& r, const ZeichenMasken& m) {
    // Rows index games from 0, masks from 1.
    for (int g = 1; g <= Spiele; ++g)
        if (!(m[g] & (1u << r[g - 1]))) return false;
    return true;
}

int offeneSpiele(const ZeichenMasken& m) {
    int n = 0;
    for (int g = 1; g <= Spiele; ++g)
        n += std::popcount(static_cast<unsigned>(m[g] & 7u)) > 1;
    return n;
}

std::vector<int> zeichenInFolge(std::uint8_t maske) {
    std::vector<int> z;
    // The digit order of a game follows this order, so ResultTrans decides which allowed sign
    // becomes digit 0.
    for (int k = 1; k <= 3; ++k)
        if (maske & (1u << ResultTrans[k])) z.push_back(ResultTrans[k]);
    return z;
}

Abstaende::Abstaende(const ZeichenMasken& raum, std::span<const Tippreihe> reihen) {
    // a game's extra digit exists only when some row has a sign outside its mask
    std::array<bool, Spiele> extra{};
    for (const Tippreihe& r : reihen)
        for (int g = 0; g < Spiele; ++g)
            if (!(raum[g + 1] & (1u << r[g]))) extra[g] = true;
    for (int g = 0; g < Spiele; ++g) {
        zeichen_[g] = {-1, -1, -1};
        int n = 0;
        for (int j : zeichenInFolge(raum[g + 1])) {
            ziffer_[g][j] = static_cast<std::uint8_t>(n);
            zeichen_[g][n++] = static_cast<std::int8_t>(j);
        }
        for (int j = 0; j < 3; ++j)
            if (!(raum[g + 1] & (1u << j))) ziffer_[g][j] = static_cast<std::uint8_t>(n);
        stellen_[g] = static_cast<std::uint8_t>(n + (extra[g] ? 1 : 0));
    }
    std::uint32_t s = 1;
    // Example with every radix 3: game 13 stride 1, game 12 stride 3, game 1 stride 3^12.
    for (int g = Spiele - 1; g >= 0; --g) {
        schritt_[g] = s;
        s *= stellen_[g];
    }
    abstand_.assign(s, KeinAbstand);
    // s is 0 only when a game has no allowed sign and no row reaches it; then leer() stays true
    // and abstand_ is empty.
    if (s == 0 || reihen.empty()) return;
    hatReihen_ = true;
    std::vector<std::uint32_t> quellen;
    quellen.reserve(reihen.size());
    for (const Tippreihe& r : reihen)
        quellen.push_back(code(r));
    suchen(std::move(quellen));
}

std::uint32_t Abstaende::code(const Tippreihe& r) const {
    std::uint32_t c = 0;
    for (int g = 0; g < Spiele; ++g)
        c += ziffer_[g][r[g]] * schritt_[g];
    return c;
}

namespace {

struct Knoten {
    std::uint32_t code;
    // Caches the digits so neighbours need no division.
    std::uint32_t ziffern; // two bits per game, game g at bit 2g
};

} // namespace

void Abstaende::suchen(std::vector<std::uint32_t> quellen) {
    const auto knotenAnzahl = static_cast<std::uint32_t>(abstand_.size());
    // per game, digit and target digit: the code offset of that one-sign step
    std::array<std::array<std::array<std::int64_t, 3>, 3>, Spiele> schrittWeg{};
    for (int g = 0; g < Spiele; ++g)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                schrittWeg[g][a][b] = (static_cast<std::int64_t>(b) - a) * schritt_[g];
    auto ziffernVon = [&](std::uint32_t c) {
        std::uint32_t z = 0;
        for (int g = 0; g < Spiele; ++g)
            z |= ((c / schritt_[g]) % stellen_[g]) << (2 * g);
        return z;
    };

    std::vector<Knoten> front, naechste;
    for (std::uint32_t c : quellen)
        if (abstand_[c] != 0) {
            abstand_[c] = 0;
            front.push_back({c, ziffernVon(c)});
        }
    std::uint64_t besucht = front.size();
    int grad = 0;
    for (int g = 0; g < Spiele; ++g)
        grad += stellen_[g] - 1;

    // Distances never exceed 13, so an 8-bit level cannot reach KeinAbstand.
    for (std::uint8_t stufe = 0; !front.empty() && besucht < knotenAnzahl; ++stufe) {
        const auto neu = static_cast<std::uint8_t>(stufe + 1);
        naechste.clear();
        const std::uint64_t offen = knotenAnzahl - besucht;
        // Top-down costs every frontier node's neighbours; bottom-up one pass
        // over the space where most open nodes stop at their first hit.
        if (front.size() * static_cast<std::uint64_t>(grad) <= knotenAnzahl + offen * 4) {
            for (const Knoten& k : front)
                for (int g = 0; g < Spiele; ++g) {
                    const std::uint32_t d = (k.ziffern >> (2 * g)) & 3u;
                    for (std::uint32_t v = 0; v < stellen_[g]; ++v) {
                        if (v == d) continue;
                        const auto nb = static_cast<std::uint32_t>(k.code + schrittWeg[g][d][v]);
                        // Marking before pushing keeps a node from entering the next level twice.
                        if (abstand_[nb] != KeinAbstand) continue;
                        abstand_[nb] = neu;
                        naechste.push_back({nb, (k.ziffern & ~(3u << (2 * g))) | (v << (2 * g))});
                    }
                }
        } else {
            std::array<std::uint32_t, Spiele> d{};
            std::uint32_t z = 0;
            for (std::uint32_t c = 0; c < knotenAnzahl; ++c) {
                if (abstand_[c] == KeinAbstand) {
                    bool gefunden = false;
                    for (int g = 0; g < Spiele && !gefunden; ++g)
                        for (std::uint32_t v = 0; v < stellen_[g]; ++v) {
                            if (v == d[g]) continue;
                            // Only neighbours at exactly the previous level count, so nodes marked
                            // earlier in this pass cannot chain within the level.
                            if (abstand_[static_cast<std::uint32_t>(c + schrittWeg[g][d[g]][v])] ==
                                stufe) {
                                gefunden = true;
                                break;
                            }
                        }
                    if (gefunden) {
                        abstand_[c] = neu;
                        naechste.push_back({c, z});
                    }
                }
                // odometer, game 13 fastest
                for (int g = Spiele - 1; g >= 0; --g) {
                    z &= ~(3u << (2 * g));
                    if (++d[g] < stellen_[g]) {
                        z |= d[g] << (2 * g);
                        break;
                    }
                    d[g] = 0;
                }
            }
        }
        // Each node enters naechste only once it leaves KeinAbstand, so besucht counts distinct
        // visited nodes.
        besucht += naechste.size();
        std::swap(front, naechste);
    }
}

} // namespace ombrelo
