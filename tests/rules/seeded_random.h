#pragma once
// A random source of one seed, so that a run of generations can be repeated.
#include "core/random_source.h"

#include <random>

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937 generator_;
};
