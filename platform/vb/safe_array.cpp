#include "platform/vb/safe_array.h"

#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vb {

namespace {
// Room for n elements. A large array is asked to lie in huge pages: a loop
// over it then misses the address translation cache far less often. Growth
// stays geometric, as resize() grows, for ReDim Preserve one element at a time.
void reserveElements(std::vector<Variant>& data, size_t n)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t HugePage = size_t(2) << 20;
    if (n <= data.capacity() || n * sizeof(Variant) < 2 * HugePage)
        return;
    data.reserve(std::max(n, 2 * data.capacity()));
    const auto start = reinterpret_cast<std::uintptr_t>(data.data());
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (start + data.capacity() * sizeof(Variant)) & ~(HugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE); // a hint: failure changes nothing
#else
    (void)data;
    (void)n;
#endif
}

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
    const auto n = static_cast<size_t>(elementCount(upper_));
    reserveElements(data_, n);
    data_.resize(n);
    chargeSize();
}

SafeArray* SafeArray::of(std::vector<Variant> elements) { return new SafeArray(Holding{}, std::move(elements)); }

SafeArray::SafeArray(Holding, std::vector<Variant> elements)
    : upper_{static_cast<Long>(elements.size()) - 1}, data_(std::move(elements)), plainOnly_(false)
{
    chargeSize();
}

SafeArray::SafeArray(const SafeArray& other)
    : upper_(other.upper_), data_(other.data_), fixed_(other.fixed_), plainOnly_(other.plainOnly_)
{
    chargeSize();
}

void SafeArray::chargeSize()
{
    charge_.set(std::int64_t(sizeof(SafeArray) + data_.capacity() * sizeof(Variant) + upper_.capacity() * sizeof(Long)));
}

Variant& SafeArray::at(const Long* indexes, int count)
{
    plainOnly_ = false;
    return data_[static_cast<size_t>(flatIndex(indexes, count))];
}

Long SafeArray::flatIndex(const Long* indexes, int count) const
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
    return static_cast<Long>(flat);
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
        std::vector<Variant> fresh;
        reserveElements(fresh, static_cast<size_t>(n));
        fresh.resize(static_cast<size_t>(n));
        data_.swap(fresh);
        upper_ = std::move(upperBounds);
        plainOnly_ = true;
        chargeSize();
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
    reserveElements(data_, static_cast<size_t>(n));
    data_.resize(static_cast<size_t>(n));
    upper_ = std::move(upperBounds);
    chargeSize();
}

void SafeArray::clearElements()
{
    requireUnlocked();
    DeferReleases defer;
    for (Variant& v : data_)
        v = Variant();
    plainOnly_ = true;
}

} // namespace vb
