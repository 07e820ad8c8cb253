#include "core/list_sorts.h"

#include "core/exchange_sort.h"
#include "core/npc_record.h"

#include <utility>

namespace {

// The list in the order the exchange sort leaves it, by the key of each entry.
template <typename Entry, typename Key>
void exchangeSort(std::vector<Entry>& list, Key key)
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
