#include "equipment/weapon_enhancements.h"

#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/weapon_table.h"

namespace {

bool countedFirstTest(const NPCWeapon& weapon)
{
    const QString type = weapon.AttackType.toLower();
    return weapon.Natural == 0 && weapon.Uncounted == 0 && (type.contains(u"melee") || type == u"ranged");
}

void addEnhancement(NPCWeapon& weapon, vb::Integer attack, vb::Integer damage)
{
    weapon.EnhanceAttack = vb::checkedInteger(weapon.EnhanceAttack + attack);
    weapon.EnhanceDamage = vb::checkedInteger(weapon.EnhanceDamage + damage);
}

bool edgeQualifies(const NPCWeapon& weapon, const QString& target)
{
    const QString name = weapon.Name.toLower();
    if (target == weapon.Category.toLower())
        return true;
    if (target == u"bows")
        return name.contains(u"bow") && !name.contains(u"cross");
    if (target == u"all bows")
        return name.contains(u"bow");
    return false;
}

void rangedKind(const QString& category, const QString& name, vb::Integer& result)
{
    if (category.toLower() != u"ranged")
        return;
    const QString lower = name.toLower();
    result = lower.contains(u"crossbow") ? 2 : lower.contains(u"bow") ? 3 : 1;
}

bool naturalOrUnarmed(const NPCWeapon& weapon)
{
    return weapon.Natural != 0 || weapon.Category.toLower() == u"unarmed";
}

} // namespace

vb::Integer CountedWeapons()
{
    vb::Integer count = 0;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
        count += countedFirstTest(weapon) ? 1 : 0;
    return count;
}

vb::Integer PlainMeleeOrRangedWeapons()
{
    vb::Integer count = 0;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        const QString type = weapon.AttackType.toLower();
        count += (type == u"melee" || type == u"ranged") ? 1 : 0;
    }
    return count;
}

vb::Integer WeaponID(vb::Integer position)
{
    vb::Integer count = 0;
    vb::Integer found = 0;
    const auto& weapons = CurrentNPC.WeaponItems;
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (!countedFirstTest(weapons[i]))
            continue;
        if (++count == position)
            found = static_cast<vb::Integer>(i);
    }
    return found;
}

QString WeaponMod(vb::Integer index, const QString& ability, vb::Integer attack, vb::Integer damage,
                  vb::Integer mode, vb::Integer& cursor)
{
    if (index < 0 || static_cast<std::size_t>(index) >= CurrentNPC.WeaponItems.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range: weapon %1").arg(index));
    NPCWeapon& weapon = CurrentNPC.WeaponItems[static_cast<std::size_t>(index)];
    if (weapon.Natural != 0 || weapon.Uncounted != 0)
        return {};
    cursor = index;
    const bool suffix = dmGenieFormat();
    QString name = suffix ? weapon.Name + QStringLiteral(" +") + vb::CStr(attack)
                          : QStringLiteral("+") + vb::CStr(attack) + u' ' + weapon.Name;
    if (!ability.isEmpty())
        name += QStringLiteral(" of ") + ability;
    if (mode == 1)
        name = suffix ? weapon.Name + QStringLiteral(" mw") : QStringLiteral("mwk ") + weapon.Name;
    else if (mode == 2)
        name = weapon.Name;
    else
        weapon.Enhanced = 1;
    weapon.Name = name;
    addEnhancement(weapon, attack, damage);
    return name;
}

void AdjustWeaponMod(const QString& oldName, const QString& newName, vb::Integer attack, vb::Integer damage)
{
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (weapon.Name == oldName) {
            weapon.Name = newName;
            addEnhancement(weapon, attack, damage);
        }
    }
}

void AdjustWeaponName(const QString& oldName, const QString& newName)
{
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (weapon.Name == oldName)
            weapon.Name = newName;
    }
}

void AttackEdge(const QString& bonusType, const QString& target, vb::Integer attack, vb::Integer damage,
                const QString& source)
{
    const QString lowerTarget = target.toLower();
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (!edgeQualifies(weapon, lowerTarget))
            continue;
        AddAspect(target, bonusType, attack, source, false);
        addEnhancement(weapon, attack, damage);
    }
}

bool NaturalAttack()
{
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (naturalOrUnarmed(weapon))
            return true;
    }
    return false;
}

bool NaturalAttack_Detailed(const QString& name)
{
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (naturalOrUnarmed(weapon) && weapon.Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

vb::Integer Ranged()
{
    vb::Integer result = 0;
    for (const WeaponChoice& choice : WeaponChoices) {
        for (const WeaponRecord& record : WeaponData) {
            if (record.DisplayName == choice.Text)
                rangedKind(record.Category, record.DisplayName, result);
        }
    }
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
        rangedKind(weapon.Category, weapon.Name, result);
    return result;
}

double WeaponCost(vb::Integer bonus)
{
    if (bonus >= 1 && bonus <= 10)
        return 2000.0 * bonus * bonus;
    if (bonus >= 11 && bonus <= 20)
        return 0;
    return 200000;
}

void AddAbility(const QString& name, const QString& text1, const QString& text2, vb::Integer value, bool& reload)
{
    const ModifierEntry entry{name, text1, text2, value, 0};
    if (reload || WeaponAbilities.empty()) {
        reload = false;
        WeaponAbilities.assign(1, entry);
    } else {
        WeaponAbilities.push_back(entry);
    }
}
