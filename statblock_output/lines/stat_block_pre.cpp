#include "statblock_output/lines/stat_block_pre.h"

#include "core/ability_modifier.h"
#include "core/exchange_sort.h"
#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "statblock_output/lines/script_modifiers.h"
#include "statblock_output/lines/output_neighbours.h"

#include <QStringList>

namespace {

// The exchange sort of names compared trimmed.
template <class Names>
ExchangeSorted exchangeSortedTrimmed(const Names& names)
{
    std::vector<QString> keys;
    keys.reserve(names.size());
    for (const QString& name : names)
        keys.push_back(vb::Trim(name));
    return exchangeSorted(keys);
}

void setSkillPenalties()
{
    const auto rows = neighbour(statBlockOutputNeighbours().SkillArmorCheckFactors, "SkillTable")();
    for (NPCSkill& skill : CurrentNPC.Skills)
        for (const auto& [name, factor] : rows)
            if (name == skill.SkillName)
                skill.ACP = vb::toInteger(vb::CDbl(factor) * CurrentNPC.ACP);
}

void enterArmorClass(vb::Integer value, const QString& type, const QString& source)
{
    NPCArmor item;
    item.EnhancedAC = value;
    item.Type = type;
    item.Source = source;
    item.FlagText = QStringLiteral("No");
    item.ID = QStringLiteral("0");
    ModifyAC(item, QStringLiteral("Replace"));
}

} // namespace

void StatBlock_Pre()
{
    setSkillPenalties();
    const vb::Integer dex = StatBonus(CurrentNPC.Stats.Dex);
    const bool capped = CurrentNPC.MaxDex < dex && CurrentNPC.MaxDex != -99;
    enterArmorClass(capped ? CurrentNPC.MaxDex : dex, QStringLiteral("Dex"), QStringLiteral("Stat"));
    if (CurrentNPC.SizeModifier != 0)
        enterArmorClass(CurrentNPC.SizeModifier, QStringLiteral("Size"), QStringLiteral("Size"));
    neighbour(statBlockOutputNeighbours().SkillStatUpdate, "QXMain.SkillStatUpdate")();
    AddTDS(QStringLiteral("NPC"), QStringLiteral("LangaugeList"), LanguageSort());
    SortSpecialAbilities();
    SortSpecialQualities();
}

QString LanguageSort()
{
    QString list = CurrentNPC.Languages;
    if (!vb::Trim(CurrentNPC.ExtraLines.LanguageLine).isEmpty())
        list += QStringLiteral(", ") + CurrentNPC.ExtraLines.LanguageLine;
    const QStringList entries = list.isEmpty() ? QStringList() : list.split(u',');
    // The two entries of an exchange are stored trimmed.
    const ExchangeSorted sorted = exchangeSortedTrimmed(entries);
    QString result;
    bool blank = true; // the result is empty after trimming
    for (const std::size_t index : sorted.order) {
        const QString& entry = entries[index];
        const QString stored = sorted.moved[index] ? vb::Trim(entry) : entry;
        if (blank) {
            result = stored;
            blank = vb::Trim(stored).isEmpty();
        } else {
            result += QStringLiteral(", ") + stored;
        }
    }
    return result;
}

void SortSpecialAbilities()
{
    // Whole entries move, by their trimmed names; the names stay as they are.
    ExchangeSortBy(CurrentNPC.SpecialAttacks, [](const SpecialAttackRecord& r) { return vb::Trim(r.Name); });
}

void SortSpecialQualities()
{
    ExchangeSortBy(CurrentNPC.SpecialQualities, [](const SpecialQualityRecord& r) { return vb::Trim(r.Name); });
}
