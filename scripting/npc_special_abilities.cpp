#include "scripting/npc_special_abilities.h"

#include "core/npc_record.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_list_keepers.h"
#include "scripting/special_ability_filter.h"

#include <QStringList>

namespace npc {

namespace {

const QString DamageReduction = QStringLiteral("damage reduction");

template <class Keeper, class Record>
void handTo(const Keeper& keeper, const char* keeperName, const Record& record, const QString& mode)
{
    if (!keeper)
        throw vb::VbError(438, QStringLiteral("QXMain.%1 is not available").arg(QLatin1String(keeperName)));
    keeper(record, mode);
}

// The text after the first "/": the kind of a damage reduction.
QString kindOf(const QString& value)
{
    const QStringList pieces = value.split(u'/');
    if (pieces.size() < 2)
        throw vb::VbError(9);
    return pieces[1];
}

QString amountOf(const QString& value)
{
    return value.section(u'/', 0, 0);
}

QString sumOfAmounts(const QString& a, const QString& b)
{
    return vb::CStr(vb::checkedInteger(vb::CInt(amountOf(a)) + vb::CInt(amountOf(b))));
}

bool namedAs(const QString& entryName, const QString& name)
{
    return entryName.toLower() == name.toLower();
}

// The field of the last entry with that name; the field's empty value when none has it.
template <class Entry, class Value>
Value lastNamed(const std::vector<Entry>& entries, const QString& name, Value Entry::*field)
{
    Value value{};
    for (const Entry& entry : entries) {
        if (namedAs(entry.Name, name))
            value = entry.*field;
    }
    return value;
}

void addHeading(const QString& heading)
{
    std::vector<SpecialAttackRecord>& attacks = CurrentNPC.SpecialAttacks;
    for (const SpecialAttackRecord& attack : attacks) {
        if (vb::lowerTrim(attack.Name) == heading)
            return;
    }
    const bool firstIsBlank = !attacks.empty() && vb::lowerTrim(attacks.front().Name).isEmpty();
    SpecialAttackRecord& entry = firstIsBlank ? attacks.front() : attacks.emplace_back();
    entry.Name = heading;
    entry.AttackType = QStringLiteral("racial");
}

void addLikeAbility(SLARecord ability, bool noSA, const QString& kind, const QString& heading)
{
    if (noSA)
        return;
    ability.Kind = kind;
    handTo(npcListKeepers().ModifySLA, "ModifySLA", ability, QStringLiteral("Add"));
    addHeading(heading);
}

} // namespace

void SetAbility(const QString& name, const QString& attackType, QString& per,
    const QString& perWhat, const QString& description, bool noSA)
{
    if (!CheckSA_Allowed(name, description) || noSA)
        return;
    if (per.isEmpty() || !vb::IsNumeric(per))
        per = QStringLiteral("0");
    SpecialAttackRecord attack;
    attack.Name = name;
    attack.AttackType = attackType;
    attack.Per = vb::CInt(per);
    attack.PerWhat = perWhat;
    attack.Description = description;
    handTo(npcListKeepers().ModifySA, "ModifySA", attack, QStringLiteral("Add"));
}

void SetQuality(const QString& name, const QString& qualityType, QString value,
    const QString& description, const QString& action, const QString& parent)
{
    if (!CheckSQ_Allowed(name, description))
        return;
    if (vb::Trim(value).isEmpty())
        value = QStringLiteral("0");
    SpecialQualityRecord quality;
    quality.Name = name;
    quality.QualityType = qualityType;
    quality.Value = value;
    quality.Description = description;
    quality.Parent = parent;
    handTo(npcListKeepers().ModifySQ, "ModifySQ", quality, action);
}

void SetSLA(SLARecord ability, bool noSA)
{
    addLikeAbility(std::move(ability), noSA, QStringLiteral("Spell"),
        QStringLiteral("spell-like abilities"));
}

void SetPLA(SLARecord ability, bool noSA)
{
    addLikeAbility(std::move(ability), noSA, QStringLiteral("Psionic"),
        QStringLiteral("psionic-like abilities"));
}

bool CheckSA(const QString& name)
{
    for (const SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (namedAs(attack.Name, name))
            return true;
    }
    return false;
}

void AlterSA(const QString& name, const QString& newName, const QString& description)
{
    for (SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (!namedAs(attack.Name, name))
            continue;
        attack.Name = newName;
        if (!vb::Trim(description).isEmpty())
            attack.Description = description;
    }
}

void SetAbilityExt(const QString& name, const QString& text)
{
    if (vb::Trim(text).isEmpty())
        return;
    for (SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (namedAs(attack.Name, name))
            attack.Description = text;
    }
}

void AddAbility(const QString& name, vb::Integer delta, const QString& perWhat)
{
    for (SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (namedAs(attack.Name, name) && namedAs(attack.PerWhat, perWhat))
            attack.Per = vb::checkedInteger(attack.Per + delta);
    }
}

vb::Integer AbilityPer(const QString& name)
{
    return lastNamed(CurrentNPC.SpecialAttacks, name, &SpecialAttackRecord::Per);
}

QString AbilityPerWhat(const QString& name)
{
    return lastNamed(CurrentNPC.SpecialAttacks, name, &SpecialAttackRecord::PerWhat);
}

bool CheckSQ(const QString& name, const QString& value)
{
    const bool isDamageReduction = name.toLower() == DamageReduction;
    bool found = false;
    for (const SpecialQualityRecord& quality : CurrentNPC.SpecialQualities) {
        if (namedAs(quality.Name, name)) {
            if (!isDamageReduction || kindOf(quality.Value).toLower() == kindOf(value).toLower())
                found = true;
        } else if (isDamageReduction && quality.QualityType.toLower() == DamageReduction) {
            if (quality.Name.toLower() == kindOf(value).toLower())
                found = true;
        }
    }
    return found;
}

// The renaming and extension members act on the qualities of that name only:
// they never compare damage-reduction kinds.
void AlterSQ(const QString& name, const QString& newName, const QString& description)
{
    for (SpecialQualityRecord& quality : CurrentNPC.SpecialQualities) {
        if (!namedAs(quality.Name, name))
            continue;
        quality.Name = newName;
        if (!vb::Trim(description).isEmpty())
            quality.Description = description;
    }
}

void SetQualityExt(const QString& name, const QString& text)
{
    for (SpecialQualityRecord& quality : CurrentNPC.SpecialQualities) {
        if (namedAs(quality.Name, name))
            quality.Ext = text;
    }
}

QString GetQualityExt(const QString& name)
{
    return lastNamed(CurrentNPC.SpecialQualities, name, &SpecialQualityRecord::Description);
}

QString QualityType(const QString& name)
{
    return lastNamed(CurrentNPC.SpecialQualities, name, &SpecialQualityRecord::Value);
}

void AddQuality(const QString& name, const QString& value)
{
    const bool isDamageReduction = name.toLower() == DamageReduction;
    for (SpecialQualityRecord& quality : CurrentNPC.SpecialQualities) {
        if (namedAs(quality.Name, name)) {
            if (isDamageReduction) {
                if (kindOf(quality.Value).toLower() == kindOf(value).toLower())
                    quality.Value = sumOfAmounts(quality.Value, value) + u'/' + kindOf(value);
            } else if (!quality.Value.contains(u'/')) {
                quality.Value = vb::CStr(vb::checkedInteger(vb::CInt(quality.Value) + vb::CInt(value)));
            } else if (kindOf(quality.Value).toLower() == kindOf(value).toLower()) {
                quality.Value = sumOfAmounts(quality.Value, value) + u'/' + kindOf(quality.Value);
            }
        } else if (isDamageReduction && quality.QualityType.toLower() == DamageReduction) {
            if (quality.Name.toLower() == kindOf(value).toLower())
                quality.Value = sumOfAmounts(quality.Value, value);
        }
    }
}

} // namespace npc
