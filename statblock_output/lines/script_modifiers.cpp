#include "statblock_output/lines/script_modifiers.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "statblock_output/lines/sla_list.h"

#include <utility>
#include <vector>

namespace {

// The entry a new record goes into: the empty first entry the reset left, or
// a new last one.
template <class Record, class IsBlank>
Record& appendTarget(std::vector<Record>& list, IsBlank isBlank)
{
    if (!list.empty() && isBlank(list.front()))
        return list.front();
    return list.emplace_back();
}

} // namespace

void ModifyInit(vb::Integer value, const QString& kind, const QString& mode)
{
    std::vector<InitiativeModRecord> mods = CurrentNPC.InitiativeMods;
    const QString word = vb::lowerTrim(mode);
    bool found = false;
    for (InitiativeModRecord& entry : mods) {
        if (entry.Kind != kind)
            continue;
        found = true;
        if (word == u"add")
            entry.Value = vb::checkedInteger(entry.Value + value);
        else if (word == u"replace")
            entry.Value = value;
    }
    if (!found)
        mods.push_back({value, kind});
    CurrentNPC.InitiativeMods = std::move(mods);
}

void ModifyAC(const NPCArmor& item, const QString& mode)
{
    std::vector<NPCArmor> items = CurrentNPC.ArmorItems;
    const auto writeFields = [&item](NPCArmor& entry) {
        entry.Type = item.Type;
        entry.DefaultAC = item.DefaultAC;
        entry.FlagText = item.FlagText;
        entry.Source = item.Source;
        entry.Name = item.Name.toLower();
        entry.ID = item.ID;
    };
    bool found = false;
    for (NPCArmor& entry : items) {
        if (vb::compareText(entry.Type, item.Type) != 0 || entry.Source != item.Source)
            continue;
        found = true;
        if (mode == u"Add") {
            const vb::Integer sum = vb::checkedInteger(entry.EnhancedAC + item.EnhancedAC);
            writeFields(entry);
            entry.EnhancedAC = sum;
        } else if (mode == u"Replace" && entry.EnhancedAC < item.EnhancedAC) {
            writeFields(entry);
            entry.EnhancedAC = item.EnhancedAC;
        }
    }
    if (!found) {
        NPCArmor& entry = appendTarget(items, [](const NPCArmor& e) { return e.Type.isEmpty(); });
        writeFields(entry);
        entry.EnhancedAC = item.EnhancedAC;
        if (item.EnhancedAC > 0)
            entry.Name = ItalicizeTrimmed(item.Name.toLower());
    }
    CurrentNPC.ArmorItems = std::move(items);
}

void ModifySA(const SpecialAttackRecord& attack, const QString& mode)
{
    std::vector<SpecialAttackRecord> attacks = CurrentNPC.SpecialAttacks;
    const auto writeTexts = [&attack](SpecialAttackRecord& entry) {
        entry.Name = attack.Name;
        entry.AttackType = attack.AttackType;
        entry.PerWhat = attack.PerWhat;
        entry.Description = attack.Description;
    };
    bool found = false;
    for (SpecialAttackRecord& entry : attacks) {
        if (entry.Name != attack.Name || entry.AttackType != attack.AttackType
            || entry.PerWhat != attack.PerWhat)
            continue;
        found = true;
        if (mode == u"Add") {
            const vb::Integer sum = vb::checkedInteger(entry.Per + attack.Per);
            writeTexts(entry);
            entry.Per = sum;
        } else if (mode == u"Replace") {
            writeTexts(entry);
            entry.Per = attack.Per;
        }
    }
    if (!found) {
        SpecialAttackRecord& entry =
            appendTarget(attacks, [](const SpecialAttackRecord& e) { return e.Name.isEmpty(); });
        writeTexts(entry);
        entry.Per = attack.Per;
    }
    CurrentNPC.SpecialAttacks = std::move(attacks);
}

void ModifySQ(const SpecialQualityRecord& quality, const QString& mode)
{
    std::vector<SpecialQualityRecord> qualities = CurrentNPC.SpecialQualities;
    const auto writeFields = [&quality](SpecialQualityRecord& entry) {
        entry.Name = quality.Name;
        entry.QualityType = quality.QualityType;
        entry.Value = quality.Value;
        entry.Description = quality.Description;
        entry.Parent = quality.Parent;
    };
    const QString word = mode.toLower();
    bool found = false;
    for (SpecialQualityRecord& entry : qualities) {
        if (vb::compareText(entry.Name, quality.Name) != 0
            || vb::compareText(entry.QualityType, quality.QualityType) != 0)
            continue;
        found = true;
        if (word == u"add")
            writeFields(entry);
        else if (word == u"replace" && vb::CDbl(entry.Value) < vb::CInt(quality.Value))
            writeFields(entry);
    }
    if (!found) {
        SpecialQualityRecord& entry =
            appendTarget(qualities, [](const SpecialQualityRecord& e) { return e.Name.isEmpty(); });
        writeFields(entry);
    }
    CurrentNPC.SpecialQualities = std::move(qualities);
}

void ModifySLA(const SLARecord& ability, const QString& mode)
{
    RecordSLAGroup(ability.Text4);
    std::vector<SLARecord> abilities = CurrentNPC.SpellLikeAbilities;
    bool found = false;
    for (SLARecord& entry : abilities) {
        if (entry.Name != ability.Name || entry.Value2 != ability.Value2
            || entry.Text2 != ability.Text2)
            continue;
        found = true;
        if (mode == u"Add") {
            entry.Value4 = vb::checkedInteger(entry.Value4 + ability.Value4);
        } else if (mode == u"Replace") {
            entry.Name = ability.Name;
            entry.DCBase = ability.DCBase;
            entry.Value2 = ability.Value2;
            entry.Value4 = ability.Value4;
            entry.Text3 = ability.Text3;
            entry.Kind = ability.Kind;
        }
    }
    if (!found)
        appendTarget(abilities, [](const SLARecord& e) { return e.Name.isEmpty(); }) = ability;
    CurrentNPC.SpellLikeAbilities = std::move(abilities);
}
