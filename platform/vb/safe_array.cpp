#include "platform/vb/safe_array.h"

#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"

namespace vb {

namespace {
long long elementCount(const std::vector<Long>& upper)
{
    if (upper.empty())
        return 0; // "Dim a()": no dimensions yet
    long long n = 1;
    for (Long u : upper) {
        if (u < -1)
            throw VbError(9);
        n *= static_cast<long long>(u) + 1;
        if (n > SafeArray::MaxElements)
            throw VbError(7);
    }
    return n;
}
} // namespace

SafeArray::SafeArray(std::vector<Long> upperBounds, bool fixedSize)
    : upper_(std::move(upperBounds)), fixed_(fixedSize)
{
    data_.resize(static_cast<size_t>(elementCount(upper_)));
}

Variant& SafeArray::at(const Long* indexes, int count)
{
    if (count != dimensions())
        throw VbError(9);
    long long flat = 0;
    long long stride = 1;
    for (int d = 0; d < count; ++d) {
        const Long i = indexes[d];
        if (i < 0 || i > upper_[d])
            throw VbError(9);
        flat += i * stride;
        stride *= static_cast<long long>(upper_[d]) + 1;
    }
    return data_[static_cast<size_t>(flat)];
}

void SafeArray::requireUnlocked() const
{
    if (locks > 0)
        throw VbError(10);
}

void SafeArray::redim(std::vector<Long> upperBounds, bool preserve)
{
    if (fixed_)
        throw VbError(10);
    requireUnlocked();
    DeferReleases defer;
    const long long n = elementCount(upperBounds);
    if (!preserve || upper_.empty()) {
        std::vector<Variant> fresh(static_cast<size_t>(n));
        data_.swap(fresh);
        upper_ = std::move(upperBounds);
        return;
    }
    if (upperBounds.size() != upper_.size())
        throw VbError(9);
    for (size_t d = 0; d + 1 < upper_.size(); ++d) {
        if (upperBounds[d] != upper_[d])
            throw VbError(9);
    }
    // First index fastest: only the last dimension changes, so the old elements
    // are a prefix of the new layout.
    data_.resize(static_cast<size_t>(n));
    upper_ = std::move(upperBounds);
}

void SafeArray::clearElements()
{
    requireUnlocked();
    DeferReleases defer;
    for (Variant& v : data_)
        v = Variant();
}

} // namespace vb
