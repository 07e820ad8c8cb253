#pragma once
// The program's one random source, seeded once at start. Tests install a
// source of fixed rolls.
#include <initializer_list>
#include <memory>
#include <vector>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double next() = 0;
};

namespace randomness {
RandomSource& source();
// Replaces the source; nullptr restores the default seeded generator.
void setSource(std::unique_ptr<RandomSource> replacement);
} // namespace randomness

// The draw in [0, 1) that makes a uniform pick from low..high give value.
inline double drawFor(int value, int low, int high)
{
    return (value - low + 0.5) / (high - low + 1);
}

// Returns the given values in turn (repeating the last one); for tests.
class FixedRandomSource : public RandomSource {
public:
    explicit FixedRandomSource(std::initializer_list<double> values);
    explicit FixedRandomSource(std::vector<double> values);
    double next() override;

private:
    std::vector<double> values_;
    std::size_t index_ = 0;
};
