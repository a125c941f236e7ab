#pragma once
// A set of cells 0..39 in one 64-bit word. Stores that hold "set of 0..255"
// use only cells 1..39, so this type serves them too.

#include "model/Zeichen.h"

#include <bit>
#include <cstdint>

namespace ombrelo {

class TErg {
public:
    constexpr TErg() = default;
    static constexpr TErg ausBits(std::uint64_t b) {
        TErg e;
        e.bits_ = b;
        return e;
    }
    constexpr std::uint64_t bits() const { return bits_; }
    constexpr bool enthaelt(int c) const { return c >= 0 && c < 64 && ((bits_ >> c) & 1u); }
    constexpr void hinzu(int c) { bits_ |= std::uint64_t{1} << c; }
    constexpr void entferne(int c) { bits_ &= ~(std::uint64_t{1} << c); }
    constexpr bool leer() const { return bits_ == 0; }
    constexpr int anzahl() const { return std::popcount(bits_); }

    friend constexpr TErg operator&(TErg a, TErg b) { return ausBits(a.bits_ & b.bits_); }
    friend constexpr TErg operator|(TErg a, TErg b) { return ausBits(a.bits_ | b.bits_); }
    friend constexpr TErg operator-(TErg a, TErg b) { return ausBits(a.bits_ & ~b.bits_); }
    friend constexpr bool operator==(TErg a, TErg b) = default;

private:
    std::uint64_t bits_ = 0;
};

// Number of elements. The domain counts nibble by nibble through lu; the
// bit count is the same number, one instruction where the build allows it.
constexpr int CountMenge(TErg m) {
    return std::popcount(m.bits());
}

inline constexpr TErg m102 = TErg::ausBits(0b111);

// per sign position the set of its 13 cells
inline constexpr std::array<TErg, 4> ErgMengen = [] {
    std::array<TErg, 4> t{};
    for (int c = 1; c <= ZellenAnzahl; ++c)
        t[Tr39z[c]].hinzu(c);
    return t;
}();

} // namespace ombrelo
