#include "filter/Kongruenz.h"

#include "model/Tippreihe.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ombrelo {
namespace {

constexpr std::array<std::uint32_t, Spiele> Gewicht = [] {
    std::array<std::uint32_t, Spiele> w{};
    std::uint32_t p = 1;
    for (int g = Spiele - 1; g >= 0; --g) {
        w[static_cast<std::size_t>(g)] = p;
        p *= 3;
    }
    return w;
}();

// The digits of a proper row (one cell per game), game 1 first.
bool alsZiffern(TErg e, std::array<int, Spiele>& ziffern, std::uint32_t& code) {
    code = 0;
    for (int g = 0; g < Spiele; ++g) {
        const auto spiel = static_cast<unsigned>((e.bits() >> (3 * g + 1)) & 7u);
        if (std::popcount(spiel) != 1) return false;
        ziffern[static_cast<std::size_t>(g)] = std::countr_zero(spiel);
        code += static_cast<std::uint32_t>(ziffern[static_cast<std::size_t>(g)]) *
                Gewicht[static_cast<std::size_t>(g)];
    }
    return (e.bits() & ~(((std::uint64_t{1} << 39) - 1) << 1)) == 0;
}

// codes within distance d of a row: sum over i <= d of C(13, i) * 2^i
std::uint64_t kugelGroesse(int d) {
    std::uint64_t summe = 0, binom = 1;
    for (int i = 0; i <= d && i <= Spiele; ++i) {
        summe += binom << i;
        binom = binom * static_cast<std::uint64_t>(Spiele - i) / static_cast<std::uint64_t>(i + 1);
    }
    return summe;
}

struct Kugel {
    std::vector<std::uint64_t>& bits;
    std::array<int, Spiele> mitte;

    void setze(std::uint32_t c) { bits[c >> 6] |= std::uint64_t{1} << (c & 63); }
    // every code that differs from the centre in up to rest more games, each
    // changed game after ab
    void markiere(std::uint32_t code, int ab, int rest) {
        for (int i = ab; i < Spiele; ++i) {
            const std::uint32_t w = Gewicht[static_cast<std::size_t>(i)];
            const int z = mitte[static_cast<std::size_t>(i)];
            const std::uint32_t basis = code - static_cast<std::uint32_t>(z) * w;
            for (int x = 0; x < 3; ++x) {
                if (x == z) continue;
                const std::uint32_t c = basis + static_cast<std::uint32_t>(x) * w;
                setze(c);
                if (rest > 1) markiere(c, i + 1, rest - 1);
            }
        }
    }
};

bool zuAehnlich(TErg a, TErg b, int maxK) {
    return std::popcount(a.bits() & b.bits()) > maxK;
}

KongruenzErgebnis ausMarken(const std::vector<TErg>& reihen, const std::vector<char>& behalten,
                            std::int64_t entfernt) {
    KongruenzErgebnis e;
    e.entfernt = entfernt;
    for (std::size_t i = 0; i < reihen.size(); ++i)
        if (behalten[i]) e.reihen.push_back(reihen[i]);
    return e;
}

} // namespace

KongruenzErgebnis kongruenzWoertlich(const std::vector<TErg>& reihen,
                                     const std::vector<int>& reihenfolge, int maxK) {
    std::vector<TErg> puffer = reihen;
    std::int64_t entfernt = 0;
    const std::size_t n = reihenfolge.size();
    for (std::size_t a = 0; a + 1 < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            TErg& ra = puffer[static_cast<std::size_t>(reihenfolge[a])];
            TErg& rb = puffer[static_cast<std::size_t>(reihenfolge[b])];
            if (!rb.leer() && (ra & rb).anzahl() > maxK) {
                rb = TErg{};
                ++entfernt;
            }
        }
    KongruenzErgebnis e;
    e.entfernt = entfernt;
    for (TErg r : puffer)
        if (!r.leer()) e.reihen.push_back(r);
    return e;
}

KongruenzErgebnis kongruenzSchnell(const std::vector<TErg>& reihen,
                                   const std::vector<int>& reihenfolge, int maxK,
                                   const std::atomic<bool>* stop, const Fortschritt& fortschritt) {
    const std::size_t n = reihenfolge.size();
    std::vector<char> behalten(reihen.size(), 0);
    std::int64_t entfernt = 0;
    const std::size_t schritt = std::max<std::size_t>(1, n / 100);
    auto melden = [&](std::size_t i) -> bool {
        if (i % schritt != 0) return true;
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        if (fortschritt) fortschritt(static_cast<int>(i * 100 / std::max<std::size_t>(n, 1)));
        return true;
    };
    auto gestoppt = [&] {
        KongruenzErgebnis e = ausMarken(reihen, behalten, entfernt);
        e.gestoppt = true;
        return e;
    };

    // games that may differ while still sharing more than maxK
    const int d = Spiele - 1 - maxK;
    // every row's code, taken once in stored order; the walk then reads
    // four bytes per row instead of decoding it again
    std::vector<std::uint32_t> codes;
    bool echteReihen = d >= 0 && d < Spiele;
    if (echteReihen) {
        codes.resize(reihen.size());
        std::array<int, Spiele> z{};
        for (std::size_t i = 0; echteReihen && i < reihen.size(); ++i)
            echteReihen = alsZiffern(reihen[i], z, codes[i]);
    }

    if (!echteReihen) {
        // pairwise against the kept rows; the walk's result all the same
        std::vector<TErg> kept;
        for (std::size_t i = 0; i < n; ++i) {
            if (!melden(i)) return gestoppt();
            const auto k = static_cast<std::size_t>(reihenfolge[i]);
            // an empty row is no row: neither kept nor counted
            if (reihen[k].leer()) continue;
            bool weg = false;
            for (TErg a : kept)
                if (zuAehnlich(a, reihen[k], maxK)) {
                    weg = true;
                    break;
                }
            if (weg) {
                ++entfernt;
            } else {
                behalten[k] = 1;
                kept.push_back(reihen[k]);
            }
        }
    } else {
        std::vector<std::uint64_t> gesperrt((ReihenCodes + 63) / 64, 0);
        const std::uint64_t kugel = kugelGroesse(d);
        Kugel b{gesperrt, {}};
        // kept rows whose reach is not in the bitmap: marking costs a whole
        // ball, comparing costs one step per row still to come
        std::vector<TErg> liste;
        constexpr std::size_t Voraus = 16;
        for (std::size_t i = 0; i < n; ++i) {
            if (!melden(i)) return gestoppt();
            if (i + Voraus < n) {
                const auto v = static_cast<std::size_t>(reihenfolge[i + Voraus]);
                __builtin_prefetch(&codes[v]);
                __builtin_prefetch(&behalten[v], 1);
            }
            const auto k = static_cast<std::size_t>(reihenfolge[i]);
            const std::uint32_t code = codes[k];
            bool weg = (gesperrt[code >> 6] >> (code & 63)) & 1u;
            for (std::size_t j = 0; !weg && j < liste.size(); ++j)
                weg = zuAehnlich(liste[j], reihen[k], maxK);
            if (weg) {
                ++entfernt;
                continue;
            }
            behalten[k] = 1;
            if (n - i - 1 > kugel) {
                b.setze(code);
                if (d > 0) {
                    std::uint32_t rest = code;
                    for (int g = Spiele - 1; g >= 0; --g) {
                        b.mitte[static_cast<std::size_t>(g)] = static_cast<int>(rest % 3);
                        rest /= 3;
                    }
                    b.markiere(code, 0, d);
                }
            } else {
                liste.push_back(reihen[k]);
            }
        }
    }
    if (fortschritt) fortschritt(100);
    return ausMarken(reihen, behalten, entfernt);
}

} // namespace ombrelo
