#include "spells/class_spell_generation.h"

#include "core/colon_lists.h"
#include "platform/vb/vb_error.h"
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/spells/spell_modifiers.h"
#include "scripting/npc/class_slot_access.h"
#include "spells/spell_choice.h"
#include "spells/spell_lookup.h"
#include "spells/spell_tables.h"
#include "spells/spellbook_casters.h"
#include "spells/spell_books.h"
#include "startup/rule_tables/rarity.h"
#include "startup/rule_tables/spell_chains.h"

#include <QStringList>

namespace {

// The candidates of a "magic" caster's level: spells of its complexity or of
// one of the character's spell types.
SpellCandidates typedCandidates(ClassSlot& own, int level)
{
    const QStringList types = (CurrentNPC.Options.SpellType0 + u':').split(u':');
    const QString levelTypes = vb::lowerTrim(spellLevelAt(own, level).LevelSpellType);
    SpellCandidates candidates;
    for (const SpellListEntry& entry : own.ClassSpellList) {
        if (entry.SpellLevel != level || entry.Tag.toLower() == u"domain")
            continue;
        if (entry.SpellID < 0 || entry.SpellID >= static_cast<int>(SpellTable.size()))
            throw vb::VbError(9);
        const QString tags = SpellTable[entry.SpellID].Tags.toLower();
        // A level without spell types takes no spell by its complexity.
        bool qualifies = !levelTypes.isEmpty()
                         && levelTypes.contains(SpellComplexity(tags, CurrentNPC.Options.SpellType1).toLower());
        for (const QString& type : types) {
            if (!vb::Trim(type).isEmpty() && tags.contains(vb::lowerTrim(type)))
                qualifies = true;
        }
        if (qualifies)
            candidates.push_back({entry.SpellName, AdjustSpellRarity(entry.SpellName, entry.Rarity), QString()});
    }
    if (candidates.empty())
        candidates.emplace_back();
    return candidates;
}

// Draws the level's spells until its count is used up, or gives up after
// MaxSpellTries draws.
void pickLoop(int slot, int level, SpellCandidates candidates)
{
    ClassSlot& own = classSlotAt(slot);
    SpellLevelSlot& counts = spellLevelAt(own, level);
    if (NoCandidates(candidates))
        return;
    vb::Integer remaining = counts.NewKnown;
    for (int tries = 0; counts.NewKnown > 0 && tries < MaxSpellTries; ++tries) {
        QString pick = PickFavoredSpell(candidates, slot);
        if (pick.isEmpty()) {
            const QString category = DrawSelectionCategory();
            if (remaining > 0 && !category.isEmpty()) {
                pick = RandomPick(FindSpellSelection(own.ClassName, category.toLower(), QString::number(level)));
                remaining = 0;
            }
            if (pick.isEmpty())
                pick = DrawClassSpell(candidates, own.ClassName, level);
        }
        if (pick.isEmpty() || !FindClassSpell(slot, pick, 0) || !SpellFitsAlignment(pick))
            continue;
        if (AddChosenSpell(slot, pick, level))
            candidates = RemoveCandidate(candidates, pick);
        SpellChainsAfterPick(pick, slot);
    }
}

void deityBranch(int slot)
{
    ClassSlot& own = classSlotAt(slot);
    for (int level = 0; level < static_cast<int>(own.SpellSlots.size()); ++level) {
        StepProgressBar();
        if (own.SpellSlots[level].NewKnown > 0)
            pickLoop(slot, level, LevelCandidates(slot, level, false));
    }
    ChooseDomainSpells(slot);
}

void internalBranch(int slot)
{
    ClassSlot& own = classSlotAt(slot);
    const bool magic = vb::lowerTrim(own.CasterType) == u"magic";
    for (int level = 0; level < static_cast<int>(own.SpellSlots.size()); ++level) {
        StepProgressBar();
        if (own.SpellSlots[level].NewKnown < 1)
            continue;
        pickLoop(slot, level, magic ? typedCandidates(own, level) : LevelCandidates(slot, level, false));
    }
}

} // namespace

bool AddChosenSpell(int slot, const QString& pick, int level)
{
    ClassSlot& own = classSlotAt(slot);
    if (own.Spells.empty() || !own.Spells.front().SpellName.isEmpty())
        own.Spells.emplace_back();
    ClassSpell& added = own.Spells.back();
    added.SpellName = pick;
    for (const int i : SpellsNamed(pick)) {
        const SpellTableEntry& record = SpellTable[i];
        added.DisplayName = record.DisplayName;
        added.Descriptor = record.Descriptor;
        added.SpellLevel = vb::checkedInteger(level);
        added.TimesTaken = vb::checkedInteger(added.TimesTaken + 1);
        SpellLevelSlot& counts = spellLevelAt(own, level);
        counts.NewKnown = vb::checkedInteger(counts.NewKnown - 1);
        return true;
    }
    return false;
}

void SpellChainsAfterPick(const QString& spell, int slot)
{
    ClassSlot& own = classSlotAt(slot);
    const QString trigger = u':' + vb::lowerTrim(spell) + u':';
    for (const SpellChain& chain : SpellChains) {
        if (!LowerContains(chain.Name, trigger))
            continue;
        for (const StringPair& link : chain.Links) {
            const QString action = vb::lowerTrim(link.Text2);
            const QString linked = vb::lowerTrim(link.Text1);
            for (SpellListEntry& entry : own.ClassSpellList) {
                if (!LowerTrimEquals(entry.SpellName, linked))
                    continue;
                if (action == u"i")
                    entry.Rarity = AlterRarity(QStringLiteral("Inc"), entry.Rarity);
                else if (action == u"d")
                    entry.Rarity = AlterRarity(QStringLiteral("Dec"), entry.Rarity);
                else if (action == u"r")
                    entry.Rarity = QStringLiteral("None");
                else if (action == u"f")
                    designer::FavoredSpell(link.Text1, 0);
                break;
            }
        }
    }
}

void GenerateClassSpells(int slot, const QString& key, int level)
{
    try {
        ClassSlot& own = classSlotAt(slot);
        if (!vb::Trim(own.SpellDisplay).isEmpty())
            return;
        const QString source = own.SpellSource.toLower();
        if (source == u"internal")
            internalBranch(slot);
        else if (source == u"spellbook")
            SpellbookBranch(slot, key, level);
        else if (source == u"deity")
            deityBranch(slot);
    } catch (const vb::VbError&) {
        msgbox::show(QStringLiteral("Spell Generation Error"), msgbox::OKOnly, QStringLiteral("Quorvane Error"));
    }
}
