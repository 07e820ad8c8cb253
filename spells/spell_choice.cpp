#include "spells/spell_choice.h"

#include "core/colon_lists.h"
#include "core/dice.h"
#include "core/held_texts.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/spells/spell_modifiers.h"
#include "platform/vb/same_lower.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "spells/spell_factor_steps.h"
#include "spells/spell_level_entries.h"
#include "spells/spell_lookup.h"
#include "spells/spell_selection_index.h"
#include "spells/spell_tables.h"
#include "startup/rule_tables/rarity.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

std::vector<SpellRarity> SpellRarityTable;

namespace {

// A rarity stepped by a factor's amount. A run steps the same few rarities
// for every spell of its lists, so each is stepped once.
QString steppedRarity(const QString& amount, const QString& rarity)
{
    static QHash<std::pair<QString, QString>, QString> stepped;
    const std::pair<QString, QString> key{amount, rarity};
    auto it = stepped.constFind(key);
    if (it == stepped.constEnd())
        it = stepped.insert(key, AlterRarity(amount, rarity));
    return *it;
}

// The rarity a spell came with, stepped by the amount of a factor (each
// match steps that rarity, so the last one decides); as it is without one.
QString steppedBy(int factor, const QString& rarity)
{
    return factor < 0 ? rarity : steppedRarity(SpellFactors[factor].Amount, rarity);
}

struct DrawWord {
    int weight;
    bool listed;
};

// A word's weight on the draw scale; "never" and the words that scale
// weighs (multiplied forms too, as a third "ModSpellDC" step's COMMON*5) are
// listed, "none" and other words not.
DrawWord drawWord(const QString& rarity)
{
    static const QString never = QStringLiteral("never");
    const int weight = DrawWeight(rarity);
    return {weight, weight > 0 || LowerTrimEquals(rarity, never)};
}

// The draw words of a table's rarities, kept while its rarity texts are unchanged.
const std::vector<DrawWord>& drawWords(const std::vector<SpellRarity>& table)
{
    static HeldTexts held;
    static std::vector<DrawWord> words;
    bool fits = held.size() == table.size();
    for (std::size_t i = 0; fits && i < table.size(); ++i)
        fits = held.unchanged(i, table[i].Rarity);
    if (!fits) {
        held.clear();
        words.clear();
        for (const SpellRarity& entry : table) {
            held.hold(entry.Rarity);
            words.push_back(drawWord(entry.Rarity));
        }
    }
    return words;
}

} // namespace

void ResetSpellChoiceState()
{
    SpellRarityTable.assign(1, SpellRarity{":Any:Any:", "Any", "Any", "COMMON", "Any"});
    PlanarAllyTable.assign(1, SpellListEntry{});
    PlanarAllyTable[0].Tag = QStringLiteral("-");
    SpellFactors.assign(1, SpellFactor{});
    SpellAddFlag = 0;
}

QString AdjustSpellRarity(const QString& spell, const QString& rarity)
{
    return steppedBy(SteppingFactor(spell), rarity);
}

QString PickFavoredSpell(SpellCandidates& candidates, int)
{
    QString result;
    for (const StringTriple& candidate : candidates) {
        for (SpellListEntry& favour : PlanarAllyTable) {
            if (SameIgnoringCase(favour.SpellName, candidate.Name) && SameIgnoringCase(favour.Tag, QStringLiteral("Yes"))) {
                result = favour.SpellName;
                favour.Tag = QStringLiteral("No");
            }
        }
    }
    return result;
}

QString DrawSelectionCategory()
{
    static const QString uncommon = QStringLiteral("uncommon");
    for (int pass = 0; pass < 26; ++pass) {
        if (SpellRarityTable.size() <= 1)
            return {};
        const QString key = DrawRarityEntry(SpellRarityTable);
        QString result;
        bool found = false;
        for (const SpellRarity& profile : SpellRarityTable) {
            if (profile.Key == key && !vb::sameLower(profile.Rarity, uncommon)) {
                result = profile.School;
                found = true;
            }
        }
        if (found)
            return result;
    }
    return {};
}

QString FindSpellSelection(const QString& className, const QString& selectionName, const QString& level)
{
    const int found = LastSpellSelection(selectionName, className, level);
    return found < 0 ? QString() : SpellSelections[found].SelectionSpells;
}

QString DrawRarityEntry(const std::vector<SpellRarity>& table)
{
    const std::vector<DrawWord>& words = drawWords(table);
    long long total = 0;
    for (const DrawWord& word : words)
        total += word.weight;
    const long long roll = RollOneDie(total);
    long long running = 0;
    long long first = -1;
    long long following = 0;
    int chosen = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DrawWord& word = words[i];
        running += word.weight;
        if (first == -1 && word.listed)
            first = word.weight;
        if (i + 1 < table.size()) {
            if (words[i + 1].listed)
                following = words[i + 1].weight;
        }
        if (running + following >= roll && running <= roll + first)
            chosen = static_cast<int>(i);
    }
    return chosen < 0 ? QStringLiteral("None") : table[chosen].Key;
}

QString DrawClassSpell(const SpellCandidates& candidates, const QString& className, int level)
{
    const QString any = QStringLiteral("ANY");
    static const QString anyLower = QStringLiteral("any");
    static const QString uncommon = QStringLiteral("uncommon");
    QString rarity;
    QString pick;
    QString result;
    for (int pass = 0; pass < 10 && vb::Trim(pick).isEmpty(); ++pass) {
        QString school, descriptor, save;
        const QString key = DrawRarityEntry(SpellRarityTable);
        for (const SpellRarity& profile : SpellRarityTable) {
            if (profile.Key != key)
                continue;
            school = SameIgnoringCase(profile.School, QStringLiteral("any")) ? any : profile.School;
            descriptor = SameIgnoringCase(profile.Filter, QStringLiteral("any")) ? any : profile.Filter;
            save = SameIgnoringCase(profile.SaveRule, QStringLiteral("any")) ? any : QStringLiteral("Yes");
            rarity = profile.Rarity;
        }
        for (int attempt = 0; attempt < 25 && vb::Trim(pick).isEmpty(); ++attempt) {
            if (!vb::sameLower(rarity, uncommon) && !vb::sameLower(school, anyLower)) {
                pick = RandomPick(FindSpellSelection(className, school.toLower(), QString::number(level)));
                if (vb::Trim(pick).isEmpty())
                    pick = DrawSpellByRarity(candidates);
            } else {
                pick = DrawSpellByRarity(candidates);
            }
            if (vb::Trim(pick).isEmpty())
                continue;
            for (const int i : SpellsNamed(pick)) {
                const SpellTableEntry& record = SpellTable[i];
                const bool schoolFits = school == any || SameIgnoringCase(record.Descriptor, school);
                const bool descriptorFits = descriptor == any || LowerContains(record.Tags, descriptor);
                const bool saveFits = save == any || SaveKind(record.Save) == save;
                if (schoolFits && descriptorFits && saveFits)
                    result = pick;
            }
        }
    }
    return result;
}

QString SaveKind(const QString& saveText)
{
    const QString save = saveText.toLower();
    for (const char16_t* word : {u"ref", u"fort", u"will", u"disb", u"neg", u"yes"}) {
        if (save.contains(QStringView(word)))
            return QStringLiteral("Yes");
    }
    return QStringLiteral("Any");
}

bool SpellFitsAlignment(const QString& spell)
{
    const QString& a = CurrentNPC.Alignment;
    bool result = true;
    for (const int i : SpellsNamed(spell)) {
        const QString& d = SpellTable[i].Alignment;
        if (a.contains(u'G')) {
            if (d == u"Evil")
                result = false;
        } else if (a.contains(u'E')) {
            if (d == u"Good")
                result = false;
        } else if (a == u"N" && (d == u"Good" || d == u"Evil")) {
            result = false;
        }
        if (a.contains(u'L')) {
            if (d == u"Chaos")
                result = false;
        } else if (a.contains(u'C')) {
            if (d == u"Law")
                result = false;
        } else if (a == u"N" && (d == u"Law" || d == u"Chaos")) {
            result = false;
        }
    }
    return result;
}

bool FindClassSpell(int slot, const QString& spell, int mode)
{
    if (mode != 0 && mode != 1)
        return true;
    const QString wanted = vb::lowerTrim(spell);
    for (const ClassSpell& held : classSlotAt(slot).Spells) {
        if (LowerTrimEquals(mode == 0 ? held.SpellName : held.DisplayName, wanted))
            return false;
    }
    return true;
}

SpellCandidates RemoveCandidate(const SpellCandidates& candidates, const QString& spell)
{
    SpellCandidates kept;
    const QString wanted = vb::lowerTrim(spell);
    for (const StringTriple& candidate : candidates) {
        if (!LowerTrimEquals(candidate.Name, wanted))
            kept.push_back(candidate);
    }
    if (kept.empty())
        kept.emplace_back();
    return kept;
}

QString SpellComplexity(const QString& tags, const QString& npcSpellTypes)
{
    const QString lowerTags = tags.toLower();
    QString complexity = lowerTags.contains(u"[simple]") ? QStringLiteral("simple")
        : lowerTags.contains(u"[complex]")               ? QStringLiteral("complex")
        : lowerTags.contains(u"[exotic]")                ? QStringLiteral("exotic")
                                                         : QString();
    if (npcSpellTypes.isEmpty())
        return complexity;
    for (const QString& type : npcSpellTypes.split(u':')) {
        if (vb::Trim(type).isEmpty() || !lowerTags.contains(type.toLower()))
            continue;
        if (complexity == u"complex")
            complexity = QStringLiteral("simple");
        if (complexity == u"exotic")
            complexity = QStringLiteral("complex");
        break;
    }
    return complexity;
}

SpellCandidates LevelCandidates(int slot, int level, bool withDomain)
{
    const std::vector<SpellListEntry>& list = classSlotAt(slot).ClassSpellList;
    const std::vector<LevelEntry>& entries = SpellLevelEntries(list, level, withDomain);
    const KeptSteppingFactors stepping;
    SpellCandidates candidates;
    candidates.reserve(std::max<std::size_t>(entries.size(), 1));
    for (const LevelEntry& at : entries) {
        const QString& name = list[at.entry].SpellName;
        candidates.push_back({name, steppedBy(stepping.of(name), list[at.rarityFrom].Rarity), QString()});
    }
    if (candidates.empty())
        candidates.emplace_back();
    return candidates;
}

bool NoCandidates(const SpellCandidates& candidates)
{
    return candidates.size() == 1 && vb::Trim(candidates[0].Name).isEmpty();
}

QString ChooseSpellForLevel(int slot, const QString& selectionKey, int level)
{
    ClassSlot& own = classSlotAt(slot);
    if (spellLevelAt(own, level).NewKnown <= -1)
        return {};
    SpellCandidates candidates = LevelCandidates(slot, level, true);
    if (NoCandidates(candidates))
        return {};
    vb::Integer allowance = spellLevelAt(own, level).NewKnown;
    for (int tries = 0; tries < MaxSpellTries; ++tries) {
        QString pick = PickFavoredSpell(candidates, slot);
        if (pick.isEmpty()) {
            const QString category = DrawSelectionCategory();
            if (allowance > 0 && !category.isEmpty()) {
                pick = RandomPick(FindSpellSelection(own.ClassName, category.toLower(), QString::number(level)));
                allowance = 0;
            }
            if (pick.isEmpty())
                pick = DrawClassSpell(candidates, selectionKey, level);
        }
        if (pick.isEmpty())
            continue;
        return FindClassSpell(slot, pick, 0) && SpellFitsAlignment(pick) ? pick : QString();
    }
    return {};
}
