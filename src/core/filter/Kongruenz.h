#pragma once
// The congruence test: walking the rows in a random order, a row that shares
// more than maxK cells (the same sign in more than maxK games) with a row
// kept before it is dropped. Every row keeps priority over the later ones,
// and a dropped row removes nothing.

#include "model/TErg.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace ombrelo {

struct KongruenzErgebnis {
    std::vector<TErg> reihen; // the kept rows in their stored order
    std::int64_t entfernt = 0;
    bool gestoppt = false; // a stop was asked for: reihen and entfernt are incomplete
};

// percent 0..100, called in steps while the test runs
using Fortschritt = std::function<void(int prozent)>;

// maxK is 0..12 (the slider offers 3..12).

// The walk as written: every pair (order[a], order[b]), a < b, compared.
// Quadratic; the reference the fast walk is measured against.
KongruenzErgebnis kongruenzWoertlich(const std::vector<TErg>& reihen,
                                     const std::vector<int>& reihenfolge, int maxK);

// The same result without comparing every pair: each row, in the given
// order, is tested only against the rows kept so far, either by probing a
// bitmap of the codes within reach of the kept rows or, near the end of the
// walk, by comparing with the few rows kept since. Rows that are not proper
// rows (not one cell per game) fall back to pairwise comparison.
KongruenzErgebnis kongruenzSchnell(const std::vector<TErg>& reihen,
                                   const std::vector<int>& reihenfolge, int maxK,
                                   const std::atomic<bool>* stop = nullptr,
                                   const Fortschritt& fortschritt = {});

} // namespace ombrelo
