#include "spells/spell_books.h"

#include "core/ability_modifier.h"
#include "core/colon_lists.h"
#include "core/config_record.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/skills/skill_list.h"
#include "designer/text_data_store.h"
#include "scripting/npc/class_slot_access.h"
#include "spells/spell_choice.h"
#include "spells/spell_lookup.h"
#include "spells/spell_tables.h"

namespace {

ClassSpell& newSpellRecord(ClassSlot& slot)
{
    if (slot.Spells.empty() || !slot.Spells.front().SpellName.isEmpty())
        slot.Spells.emplace_back();
    return slot.Spells.back();
}

} // namespace

void ChooseDomainSpells(int slot)
{
    ClassSlot& own = classSlotAt(slot);
    for (int level = 0; level <= Config.MaxSpellLevel; ++level) {
        SpellLevelSlot& counts = spellLevelAt(own, level);
        if (counts.NewDomain <= 0)
            continue;
        QString list;
        for (const SpellListEntry& entry : own.ClassSpellList) {
            if (entry.SpellLevel == level && entry.Tag.toLower() == u"domain")
                list += (list.isEmpty() ? QStringLiteral(":") : QString()) + entry.SpellName + u':';
        }
        if (list.isEmpty())
            continue;
        for (int tries = 0; counts.NewDomain >= 1 && tries < MaxSpellTries; ++tries) {
            const QString pick = vb::Trim(RandomPick(list));
            const QList<int> matches = SpellTableMatches(SpellTable, pick);
            for (const int i : matches) {
                const SpellTableEntry& record = SpellTable[i];
                ClassSpell& added = newSpellRecord(own);
                added.SpellName = pick;
                added.DisplayName = record.DisplayName + QStringLiteral(" [D]");
                added.Descriptor = record.Descriptor;
                added.SpellLevel = vb::checkedInteger(level);
                added.DomainCount = 1;
                added.TimesTaken = vb::checkedInteger(added.TimesTaken + 1);
                counts.NewDomain = vb::checkedInteger(counts.NewDomain - 1);
            }
        }
    }
}

int HighestCastableLevel(int slot)
{
    ClassSlot& own = classSlotAt(slot);
    int result = 0;
    for (int level = 1; level <= Config.MaxSpellLevel; ++level) {
        const SpellLevelSlot& counts = spellLevelAt(own, level);
        if (counts.PerDayTotal >= 0 && counts.PerDayTotal + counts.AbilityBonus > 0)
            result = level;
    }
    return result;
}

void AddSpellbookLevel(int slot, int level)
{
    ClassSlot& own = classSlotAt(slot);
    for (const SpellListEntry& entry : own.ClassSpellList) {
        // A spell the slot holds already is never added again.
        if (entry.SpellLevel != level || SlotHasDisplayName(entry.SpellName, slot))
            continue;
        for (const int i : SpellsNamed(entry.SpellName)) {
            const SpellTableEntry& record = SpellTable[i];
            if (record.SpellName != entry.SpellName || SlotHasDisplayName(entry.SpellName, slot))
                continue;
            ClassSpell& added = newSpellRecord(own);
            added.SpellName = record.SpellName;
            added.DisplayName = record.DisplayName;
            added.Descriptor = record.Descriptor;
            added.SpellLevel = vb::checkedInteger(level);
            added.InSpellBook = 1;
        }
    }
}

bool SlotHasDisplayName(const QString& spell, int slot)
{
    const QString wanted = vb::lowerTrim(spell);
    for (const ClassSpell& held : classSlotAt(slot).Spells) {
        if (LowerTrimEquals(held.DisplayName, wanted))
            return true;
    }
    return false;
}

bool SpellbookLevelAllowed(int slot, int level, bool chance)
{
    if (classSlotAt(slot).HighestSpellLevel >= level)
        return true;
    return chance && PerChance(33);
}

void SizeSpellbook(int slot, int classLevel)
{
    ClassSlot& own = classSlotAt(slot);
    for (int level = 9; level >= 1; --level) {
        if (level >= static_cast<int>(own.SpellSlots.size()))
            continue;
        SpellLevelSlot& counts = own.SpellSlots[level];
        // Sized once a class level: a second run of the engine at the same
        // level (the stat-block writer's, a regeneration) would roll anew and
        // could leave the size below the spells already in the book.
        if (counts.PerDayTotal <= 0 || counts.BookSizedAt == classLevel)
            continue;
        long long count = classLevel - (2 * level - 1);
        if (counts.PerDayTotal == 2) {
            const long long roll = RollDiceString(QStringLiteral("1d4"));
            count += roll == 3 ? 1 : roll == 4 ? 2 : 0;
        }
        if (level >= 5 && RollDiceString(QStringLiteral("1d4")) >= 3)
            ++count;
        if (count < 0)
            count = 0;
        if (level == 1)
            count += 3;
        const long long bonus = std::max<long long>(StatBonus(CurrentNPC.Stats.Int) - level, 0);
        const auto tds = vb::parseNumber(GetTDS(QString::number(level), QStringLiteral("SB_Bonus"), QStringLiteral("0")));
        const long long extra = tds ? static_cast<long long>(*tds) : 0;
        if (extra > 0)
            count += extra;
        if (count + bonus <= 1)
            ++count;
        if (SpellbookLevelAllowed(slot, level, true)) {
            counts.NewKnown = vb::checkedInteger(count + bonus - counts.KnownTotal);
            counts.KnownTotal = vb::checkedInteger(count + bonus);
            counts.BookSizedAt = vb::checkedInteger(classLevel);
        }
    }
}

bool RepeatSpellChance(int prepared, int dailyTotal)
{
    if (dailyTotal == prepared + 1)
        return false;
    return PerChance(dailyTotal == prepared ? 15 : 45);
}
