#pragma once
// Installs fixed draws for one test and restores the seeded source after it.
#include "core/random_source.h"

#include <memory>
#include <vector>

class ScopedRandom {
public:
    explicit ScopedRandom(std::vector<double> draws)
    {
        randomness::setSource(std::make_unique<FixedRandomSource>(std::move(draws)));
    }
    ~ScopedRandom() { randomness::setSource(nullptr); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

// The draw that makes one die of the given sides show value.
inline double die(int sides, int value) { return drawFor(value, 1, sides); }
