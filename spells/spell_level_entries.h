#pragma once
// The entries of one spell level of a class spell list, each with the entry
// whose rarity it draws with: the last entry of its name, at whatever level.
// A level's answer is kept while the list's names, levels and tags stay as
// they were; rarities are read from the list at each use.
#include "core/class_slot.h"

#include <cstddef>
#include <vector>

struct LevelEntry {
    std::size_t entry;      // the entry at the level
    std::size_t rarityFrom; // the last entry of its name
};

// Domain entries are left out unless withDomain; names match exactly.
const std::vector<LevelEntry>& SpellLevelEntries(const std::vector<SpellListEntry>& list, int level, bool withDomain);
