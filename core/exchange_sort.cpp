#include "core/exchange_sort.h"

#include "platform/vb/vb_rules.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

// How the sort moves the entries of one key, the group, when s entries have
// smaller keys (passes count from 0):
// - Pass i ends with the first entry of the smallest key left at i; the other
//   entries it moves form a chain of ever smaller keys, so it moves at most
//   one entry of each key, and of the group only its first entry.
// - In passes 0 to s - 1 the smaller entries come to the front one by one;
//   the places they hold behind the front lose one each pass, the first, so
//   in pass i the first smaller entry stands where the i-th of them (by index)
//   stood before the sort. The group's first entry moves there when it stands
//   before that place.
// - From pass s on, the group's entries come to the front in the order they
//   are in then, and no entry of the group moves otherwise.
// So by pass i every entry of the group whose index before the sort lies
// before that place has joined a queue, in index order; while the queue is
// not empty, each pass moves its front entry behind the others (to a place
// past all of theirs). The group ends in the queue's order, then the entries
// that never joined it. An entry took part in an exchange when the queue
// moved it, or when it ends elsewhere than it began.

namespace {

// Counts of marked indices (a Fenwick tree).
class Marks {
public:
    explicit Marks(std::size_t size, bool marked = false) : tree_(size + 1, 0)
    {
        if (marked) {
            for (std::size_t i = 1; i <= size; ++i)
                tree_[i] = static_cast<std::uint32_t>(i & (~i + 1));
        }
    }

    void change(std::size_t index, int by)
    {
        for (std::size_t i = index + 1; i < tree_.size(); i += i & (~i + 1))
            tree_[i] += by;
    }

    // Marked indices below index.
    std::size_t before(std::size_t index) const
    {
        std::size_t count = 0;
        for (std::size_t i = index; i > 0; i -= i & (~i + 1))
            count += tree_[i];
        return count;
    }

    // The index of the marked one that has k marked ones before it.
    std::size_t marked(std::size_t k) const
    {
        std::size_t index = 0;
        std::size_t step = 1;
        while (step * 2 < tree_.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            if (index + step < tree_.size() && tree_[index + step] <= k) {
                index += step;
                k -= tree_[index];
            }
        }
        return index;
    }

private:
    std::vector<std::uint32_t> tree_;
};

// Appends the group (its entries' indices, ascending) in the order the sort
// leaves it; smaller marks where the entries of smaller keys stood.
void placeGroup(const std::vector<std::size_t>& group, const Marks& smaller, std::size_t smallerCount,
                ExchangeSorted& sorted)
{
    // The queue is kept as a circular list whose front moves on each pass;
    // an entry joins it just before the front. For each entry that joins:
    // where in the list it went, and the number of its entry into the queue
    // among all entries and all turns (the n-th turn moves the n-th entered).
    std::vector<std::size_t> insertedAt;
    std::vector<std::uint64_t> entered;
    std::size_t size = 0;
    std::size_t front = 0;
    std::uint64_t turns = 0;
    std::size_t pass = 0;
    const auto turnUntil = [&](std::size_t until) {
        if (size > 0) {
            front = (front + (until - pass)) % size;
            turns += until - pass;
        }
        pass = until;
    };
    std::size_t joined = 0;
    for (; joined < group.size(); ++joined) {
        const std::size_t joins = smaller.before(group[joined]);
        if (joins >= smallerCount)
            break;
        turnUntil(joins);
        entered.push_back(joined + 1 + turns);
        insertedAt.push_back(size == 0 ? 0 : front++);
        ++size;
    }
    turnUntil(smallerCount);

    // Where each insertion ends in the list, found from the last one back.
    std::vector<std::size_t> list(size);
    Marks free(size, true);
    for (std::size_t t = size; t-- > 0;) {
        const std::size_t slot = free.marked(insertedAt[t]);
        list[slot] = t;
        free.change(slot, -1);
    }

    const auto place = [&sorted](std::size_t entry, bool turned) {
        sorted.moved[entry] = turned || entry != sorted.order.size();
        sorted.order.push_back(entry);
    };
    for (std::size_t k = 0; k < size; ++k) {
        const std::size_t t = list[(front + k) % size];
        place(group[t], entered[t] <= turns);
    }
    for (std::size_t t = joined; t < group.size(); ++t)
        place(group[t], false);
}

} // namespace

ExchangeSorted exchangeSorted(const std::vector<QString>& keys)
{
    const std::size_t n = keys.size();
    std::vector<std::size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), std::size_t(0));
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&keys](std::size_t a, std::size_t b) { return vb::compareText(keys[a], keys[b]) < 0; });

    ExchangeSorted sorted;
    sorted.order.reserve(n);
    sorted.moved.assign(n, false);
    Marks smaller(n);
    std::vector<std::size_t> group;
    for (std::size_t first = 0; first < n;) {
        group.assign(1, byKey[first]);
        std::size_t next = first + 1;
        for (; next < n && vb::compareText(keys[byKey[first]], keys[byKey[next]]) == 0; ++next)
            group.push_back(byKey[next]);
        placeGroup(group, smaller, first, sorted);
        for (const std::size_t entry : group)
            smaller.change(entry, 1);
        first = next;
    }
    return sorted;
}
