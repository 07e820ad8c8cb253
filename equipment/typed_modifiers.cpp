#include "equipment/typed_modifiers.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"

#include <algorithm>
#include <array>

namespace {

// The score named by a three-letter ability name in any case; null for others.
vb::Integer* abilityScore(const QString& ability)
{
    const QString name = ability.toLower();
    AbilityScores& s = CurrentNPC.Stats;
    if (name == u"str") return &s.Str;
    if (name == u"dex") return &s.Dex;
    if (name == u"con") return &s.Con;
    if (name == u"int") return &s.Int;
    if (name == u"wis") return &s.Wis;
    if (name == u"cha") return &s.Cha;
    return nullptr;
}

void raise(vb::Integer& value, vb::Integer delta)
{
    value = vb::checkedInteger(value + delta);
}

} // namespace

bool ACModifier(const QString& target, vb::Integer value, const QString& source, const QString& bonusType)
{
    const auto& modifyAC = neighbour(equipmentNeighbours().ModifyAC, "QXMain.ModifyAC");
    if (!AddAspect(target, bonusType, value, source, false))
        return false;
    NPCArmor item;
    item.EnhancedAC = value;
    item.Type = target;
    item.Source = bonusType;
    item.FlagText = QStringLiteral("No");
    item.Name = ItalicizeTrimmed(source);
    item.ID = QStringLiteral("0");
    modifyAC(item, QStringLiteral("Replace"));
    return true;
}

bool StatModifier(const QString& bonusType, const QString& ability, vb::Integer value, const QString& source)
{
    vb::Integer* score = abilityScore(ability);
    if (!score || *score == 0)
        return false;
    if (!AddAspect(ability, bonusType, value, source, false))
        return false;
    *score = std::max<vb::Integer>(1, vb::checkedInteger(*score + value));
    return true;
}

bool SkillBonus(const QString& bonusType, const QString& skill, vb::Integer value, const QString& source)
{
    const auto& addSkill = neighbour(equipmentNeighbours().AddSkill, "Designer.AddSkill");
    const auto& compBonus = neighbour(equipmentNeighbours().SkillCompBonus, "Designer.SkillCompBonus");
    if (!AddAspect(skill, bonusType, value, source, false))
        return false;
    bool placed = false;
    if (bonusType.toLower() == u"competence") {
        // By index: the Designer may change the list while we walk it.
        for (std::size_t i = 0; i < CurrentNPC.Skills.size(); ++i) {
            if (CurrentNPC.Skills[i].SkillName.toLower() == skill.toLower()) {
                compBonus(skill, value);
                placed = true;
            }
        }
    }
    if (!placed) {
        addSkill(skill, 50.5, 0, vb::False);
        compBonus(skill, value);
    }
    return true;
}

bool ResistBonus(const QString& bonusType, const QString& save, vb::Integer value, const QString& source)
{
    SavesRecord& saves = CurrentNPC.Saves;
    const QString word = save.toLower();
    if (word == u"all") {
        const std::array<QString, 3> targets{QStringLiteral("Will"), QStringLiteral("Fort"), QStringLiteral("Ref")};
        for (const QString& target : targets)
            if (CheckAspect(target, bonusType) != 0)
                return false;
        for (const QString& target : targets)
            AddAspect(target, bonusType, value, source, false);
        raise(saves.Will.Value, value);
        raise(saves.Fort.Value, value);
        raise(saves.Reflex.Value, value);
        return true;
    }
    SaveRecord* record = nullptr;
    QString target;
    if (word == u"will") {
        record = &saves.Will;
        target = QStringLiteral("Will");
    } else if (word == u"fort") {
        record = &saves.Fort;
        target = QStringLiteral("Fort");
    } else if (word == u"ref") {
        record = &saves.Reflex;
        target = QStringLiteral("Ref");
    } else {
        return false;
    }
    if (!AddAspect(target, bonusType, value, source, false))
        return false;
    raise(record->Value, value);
    return true;
}

void MovementModifier(const QString& mode, vb::Integer value)
{
    const QString word = mode.toLower();
    const std::size_t position = word == u"ground" ? 0 : word == u"fly" ? 1 : CurrentNPC.Movement.size();
    if (position < CurrentNPC.Movement.size())
        raise(CurrentNPC.Movement[position].SpeedModifier, value);
}

void NeverFlatFoot(const vb::Variant& value)
{
    if (!value.isNumber())
        return;
    const double number = value.toDouble();
    if (number == vb::True || number == vb::False)
        CurrentNPC.NeverFlatFooted = static_cast<vb::Integer>(number);
}
