#include "core/list_sorts.h"

#include "core/npc_record.h"

#include <algorithm>
#include <utility>

namespace {

// For each position, every later entry whose key sorts strictly before the
// entry there changes places with it. A sorted list makes no exchange, and
// without two equal keys the order is the only sorted one, so a merge sort
// finds it; equal keys take the long way, to end where the exchanges leave them.
template <typename Entry, typename Key>
void exchangeSort(std::vector<Entry>& list, Key key)
{
    const auto before = [&key](const Entry& a, const Entry& b) { return vb::compareText(key(a), key(b)) < 0; };
    if (std::is_sorted(list.begin(), list.end(), before))
        return;
    std::vector<Entry> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), before);
    const auto equal = [&key](const Entry& a, const Entry& b) { return vb::compareText(key(a), key(b)) == 0; };
    if (std::adjacent_find(sorted.begin(), sorted.end(), equal) == sorted.end()) {
        list = std::move(sorted);
        return;
    }
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (before(list[j], list[i]))
                std::swap(list[i], list[j]);
        }
    }
}

bool hasDisplayName(const ClassSpell& spell)
{
    return !vb::Trim(spell.DisplayName).isEmpty();
}

void sortSpells(std::vector<ClassSpell>& spells)
{
    if (spells.size() < 2)
        return;
    std::vector<ClassSpell> named;
    for (const ClassSpell& spell : spells) {
        if (hasDisplayName(spell))
            named.push_back(spell);
    }
    if (named.empty()) {
        spells.resize(1);
        return;
    }
    exchangeSort(named, [](const ClassSpell& s) { return s.DisplayName; });
    spells = std::move(named);
}

} // namespace

void SortSkillList()
{
    exchangeSort(CurrentNPC.Skills, [](const NPCSkill& s) { return s.SkillName; });
}

void SortFeatList()
{
    exchangeSort(CurrentNPC.Feats,
        [](const NPCFeat& f) { return f.FeatName + u'(' + f.FeatSource + u')'; });
}

void SortClassSpellLists()
{
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (!slot.ClassName.isEmpty() && !slot.SpellListName.isEmpty())
            sortSpells(slot.Spells);
    }
}
