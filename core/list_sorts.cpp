#include "core/list_sorts.h"

#include "core/exchange_sort.h"
#include "core/npc_record.h"

#include <utility>

namespace {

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
    ExchangeSortBy(named, [](const ClassSpell& s) { return s.DisplayName; });
    spells = std::move(named);
}

} // namespace

void SortSkillList()
{
    ExchangeSortBy(CurrentNPC.Skills, [](const NPCSkill& s) { return s.SkillName; });
}

void SortFeatList()
{
    ExchangeSortBy(CurrentNPC.Feats,
        [](const NPCFeat& f) { return f.FeatName + u'(' + f.FeatSource + u')'; });
}

void SortClassSpellLists()
{
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (!slot.ClassName.isEmpty() && !slot.SpellListName.isEmpty())
            sortSpells(slot.Spells);
    }
}
