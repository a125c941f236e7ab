#include "model/Zufall.h"

#include <chrono>
#include <utility>

namespace ombrelo {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t uhr() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

template <typename T> void mischen(std::vector<T>& a, Zufall& z) {
    z.neuSaeen();
    const std::size_t n = a.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        std::size_t p = i + z.unter(static_cast<std::uint32_t>(n - i));
        std::swap(a[i], a[p]);
    }
}

} // namespace

Zufall::Zufall() {
    saeen(uhr());
}

Zufall::Zufall(std::uint64_t seed) : fest_(true) {
    saeen(seed);
}

void Zufall::saeen(std::uint64_t s) {
    for (auto& w : s_)
        w = splitmix(s);
}

void Zufall::neuSaeen() {
    std::uint64_t mix = naechste();
    if (!fest_) mix ^= uhr();
    saeen(mix);
}

std::uint64_t Zufall::naechste() { // xoshiro256**
    const std::uint64_t ergebnis = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return ergebnis;
}

std::uint32_t Zufall::unter(std::uint32_t n) {
    // Lemire's multiply-and-reject: uniform without a division in the common case
    std::uint64_t m = (naechste() >> 32) * n;
    auto low = static_cast<std::uint32_t>(m);
    if (low < n) {
        const std::uint32_t schwelle = static_cast<std::uint32_t>(-n) % n;
        while (low < schwelle) {
            m = (naechste() >> 32) * n;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

void aZufMix(std::vector<int>& a, Zufall& z) {
    mischen(a, z);
}
void aZufMixTz(std::vector<std::uint8_t>& a, Zufall& z) {
    mischen(a, z);
}

} // namespace ombrelo
