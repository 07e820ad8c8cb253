#include "core/random_source.h"

#include <chrono>
#include <random>

namespace {
class SeededRandomSource : public RandomSource {
public:
    SeededRandomSource()
        : engine_(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
              ^ std::random_device{}())
    {
    }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource>& current()
{
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>();
    return source;
}
} // namespace

namespace randomness {
RandomSource& source() { return *current(); }

void setSource(std::unique_ptr<RandomSource> replacement)
{
    current() = replacement ? std::move(replacement) : std::make_unique<SeededRandomSource>();
}
} // namespace randomness

FixedRandomSource::FixedRandomSource(std::initializer_list<double> values)
    : FixedRandomSource(std::vector<double>(values))
{
}

FixedRandomSource::FixedRandomSource(std::vector<double> values)
    : values_(std::move(values))
{
    if (values_.empty())
        values_.push_back(0);
}

double FixedRandomSource::next()
{
    const double v = values_[index_];
    if (index_ + 1 < values_.size())
        ++index_;
    return v;
}
