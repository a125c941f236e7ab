#pragma once
// The program's one random source. It takes a new seed from the clock before
// every shuffle and draw sequence, mixed with its state so that two shuffles in
// the same clock tick still differ. A fixed source (tests, --seed) reseeds
// from its own state only, so a run can be repeated.

#include <cstdint>
#include <vector>

namespace ombrelo {

class Zufall {
public:
    Zufall();                            // seeded from the clock
    explicit Zufall(std::uint64_t seed); // repeatable

    void neuSaeen();
    std::uint64_t naechste();
    // uniform in 0..n-1, n >= 1
    std::uint32_t unter(std::uint32_t n);
    bool fest() const { return fest_; }

private:
    void saeen(std::uint64_t s);
    std::uint64_t s_[4]{};
    bool fest_ = false;
};

// Permute the whole array uniformly: for i ascending swap a[i] with a[i + r],
// r uniform in 0..n-1-i. Reseeds first.
void aZufMix(std::vector<int>& a, Zufall& z);
void aZufMixTz(std::vector<std::uint8_t>& a, Zufall& z);

} // namespace ombrelo
