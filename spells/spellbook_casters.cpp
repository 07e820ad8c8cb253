#include "spells/spellbook_casters.h"

#include "core/ability_modifier.h"
#include "core/colon_lists.h"
#include "core/debug_log.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "designer/skills/skill_list.h"
#include "designer/spells/spell_modifiers.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "spells/class_spell_generation.h"
#include "spells/spell_books.h"
#include "spells/spell_choice.h"
#include "spells/spell_lookup.h"
#include "spells/spell_tables.h"

#include <QStringList>

#include <algorithm>

namespace {

void writeBookLevel(int slot, int level)
{
    ClassSlot& own = classSlotAt(slot);
    SpellCandidates candidates = LevelCandidates(slot, level, false);
    vb::Integer remaining = spellLevelAt(own, level).NewKnown;
    for (int tries = 0; tries <= MaxSpellTries && spellLevelAt(own, level).NewKnown != 0; ++tries) {
        QString pick = PickFavoredSpell(candidates, slot);
        if (pick.isEmpty()) {
            QString category = DrawSelectionCategory();
            if (SpellAddFlag > 6)
                category.clear();
            if (remaining > 0 && !category.isEmpty()) {
                SpellAddFlag = vb::checkedInteger(SpellAddFlag + 1);
                pick = RandomPick(FindSpellSelection(own.ClassName, category.toLower(), QString::number(level)));
                remaining = 0;
            }
            if (pick.isEmpty())
                pick = DrawClassSpell(candidates, own.ClassName, level);
        }
        if (pick.isEmpty() || !FindClassSpell(slot, pick, 0) || !SpellFitsAlignment(pick))
            continue;
        if (AddChosenSpell(slot, pick, level)) {
            own.Spells.back().InSpellBook = 1;
            SpellAddFlag = 0;
            candidates = RemoveCandidate(candidates, pick);
        }
        SpellChainsAfterPick(pick, slot);
    }
    DebugLog(QStringLiteral("SpellBook: Spell Selection"));
}

// True when no spell of the level's book is left unprepared: the day's
// remaining spells can then only be repeats.
bool everyBookSpellPrepared(const ClassSlot& own, int level)
{
    return std::none_of(own.Spells.begin(), own.Spells.end(), [level](const ClassSpell& spell) {
        return spell.SpellLevel == level && !spell.SpellName.isEmpty() && spell.PreparedCount < 1;
    });
}

void prepareLevel(int slot, int level)
{
    ClassSlot& own = classSlotAt(slot);
    SpellLevelSlot& counts = spellLevelAt(own, level);
    QStringList book;
    for (const ClassSpell& spell : own.Spells) {
        if (spell.SpellLevel == level && !spell.SpellName.isEmpty())
            book << spell.DisplayName;
    }
    const int dailyTotal = counts.PerDayTotal + counts.AbilityBonus;
    for (int tries = 0; tries <= MaxSpellTries && counts.NewPerDay >= 1; ++tries) {
        const long long roll = RollOneDie(book.size());
        const QString drawn = book.value(static_cast<int>(roll) - 1);
        QString favoured;
        for (SpellListEntry& favour : PlanarAllyTable) {
            for (const QString& name : book) {
                if (name.compare(favour.SpellName, Qt::CaseInsensitive) != 0 || favour.Rarity.isEmpty())
                    continue;
                if (PerChance(vb::CInt(favour.Rarity)) && favoured.isEmpty()) {
                    favoured = name;
                    favour.Rarity = QStringLiteral("0");
                }
            }
        }
        const QString prepared = favoured.isEmpty() ? drawn : favoured;
        const bool onlyRepeats = everyBookSpellPrepared(own, level);
        for (ClassSpell& spell : own.Spells) {
            if (prepared.isEmpty() || spell.DisplayName != prepared)
                continue;
            const bool again = prepared == drawn && (onlyRepeats || RepeatSpellChance(spell.PreparedCount, dailyTotal));
            if (spell.PreparedCount < 1 || again) {
                spell.PreparedCount = vb::checkedInteger(spell.PreparedCount + 1);
                counts.NewPerDay = vb::checkedInteger(counts.NewPerDay - 1);
            }
        }
    }
}

} // namespace

void MasterSpells(int slot, const QString& key)
{
    // The feats without their spells merge into the first of them, which
    // alone takes the spells: a feat mastered at an earlier level keeps its own.
    int feats = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < CurrentNPC.Feats.size(); ++i) {
        NPCFeat& feat = CurrentNPC.Feats[i];
        if (feat.FeatName.compare(QStringLiteral("Spell Mastery"), Qt::CaseInsensitive) != 0 || !feat.FeatDetail.isEmpty())
            continue;
        if (++feats == 1)
            first = i;
        else
            feat.FeatName.clear();
    }
    if (feats < 1)
        return;
    ClassSlot& own = classSlotAt(slot);
    const int highest = HighestCastableLevel(slot);
    long long toMaster = static_cast<long long>(StatBonus(CurrentNPC.Stats.Int)) * feats;
    QStringList mastered;
    for (int tries = 0; toMaster > 0 && tries < MaxSpellTries; ++tries) {
        StepProgressBar();
        const int level = static_cast<int>(RollOneDie(highest));
        const QString pick = ChooseSpellForLevel(slot, key, level);
        if (pick.isEmpty())
            continue;
        mastered << pick;
        if (own.Spells.empty() || !own.Spells.front().SpellName.isEmpty())
            own.Spells.emplace_back();
        ClassSpell& added = own.Spells.back();
        for (const int i : SpellsShownAs(pick)) {
            const SpellTableEntry& record = SpellTable[i];
            added.SpellName = record.SpellName;
            added.DisplayName = record.DisplayName;
            added.Descriptor = record.Descriptor;
            added.SpellLevel = vb::checkedInteger(level);
            added.Mastered = 1;
            added.InSpellBook = 1;
            added.TimesTaken = vb::checkedInteger(added.TimesTaken + 1);
        }
        --toMaster;
    }
    CurrentNPC.Feats[first].FeatDetail = mastered.join(QStringLiteral(", "));
}

void SpellbookBranch(int slot, const QString& key, int classLevel)
{
    ClassSlot& own = classSlotAt(slot);
    SizeSpellbook(slot, classLevel);
    for (int level = 0; level < static_cast<int>(own.SpellSlots.size()); ++level) {
        StepProgressBar();
        const vb::Integer known = own.SpellSlots[level].NewKnown;
        if (known < 1) {
            if (known == -99) {
                AddSpellbookLevel(slot, level);
                DebugLog(QStringLiteral("SpellBook: All Spells for this level"));
            }
            continue;
        }
        writeBookLevel(slot, level);
    }
    MasterSpells(slot, key);
    for (int level = 0; level < static_cast<int>(own.SpellSlots.size()); ++level) {
        StepProgressBar();
        if (own.SpellSlots[level].NewPerDay < 1) {
            if (own.SpellSlots[level].NewKnown == -99)
                AddSpellbookLevel(slot, level);
            continue;
        }
        prepareLevel(slot, level);
    }
}
