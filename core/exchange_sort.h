#pragma once
// The exchange sort that orders the character's lists: for each position i,
// every later entry j whose key sorts strictly before the key at i changes
// places with the entry at i (whose comparisons go on with the entry that has
// just arrived). Its result is worked out in n log n steps rather than the
// n² of the sort itself, entries with equal keys included.
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

struct ExchangeSorted {
    // order[k]: the index before the sort of the entry that ends at k.
    std::vector<std::size_t> order;
    // moved[i]: whether entry i took part in an exchange.
    std::vector<bool> moved;
};

// Keys compare as vb::compareText compares them.
ExchangeSorted exchangeSorted(const std::vector<QString>& keys);

// Puts whole entries in the order the exchange sort leaves them, by key(entry).
template <typename Entry, typename Key>
void ExchangeSortBy(std::vector<Entry>& list, Key key)
{
    std::vector<QString> keys;
    keys.reserve(list.size());
    for (const Entry& entry : list)
        keys.push_back(key(entry));
    std::vector<Entry> sorted;
    sorted.reserve(list.size());
    for (const std::size_t index : exchangeSorted(keys).order)
        sorted.push_back(std::move(list[index]));
    list = std::move(sorted);
}
