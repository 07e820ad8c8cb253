#include "equipment/weapon_list.h"

#include "core/npc_record.h"

vb::Integer OneHandWeaponCount = 0;
vb::Integer TwoHandWeaponCount = 0;
vb::Integer RangedWeaponCount = 0;
vb::Integer OneHandWeaponLimit = 2;
vb::Integer TwoHandWeaponLimit = 1;
vb::Integer RangedWeaponLimit = 1;

namespace {

const QString LightMelee = QStringLiteral("light melee");
const QString OneHandedMelee = QStringLiteral("one handed melee");

void addBonuses(NPCWeapon& weapon, vb::Integer damageBonus, vb::Integer attackBonus)
{
    if (attackBonus != 0)
        weapon.AttackBonus = vb::checkedInteger(weapon.AttackBonus + attackBonus);
    if (damageBonus != 0)
        weapon.DamageBonus = vb::checkedInteger(weapon.DamageBonus + damageBonus);
}

// Accepts one more weapon while count is below limit.
bool refusedAtLimit(vb::Integer& count, vb::Integer limit)
{
    if (count >= limit)
        return true;
    ++count;
    return false;
}

bool countLight()
{
    if (OneHandWeaponCount >= OneHandWeaponLimit)
        return true;
    if (OneHandWeaponCount == 1) {
        for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
            if (weapon.Category == LightMelee)
                CurrentNPC.TWFCombination = QStringLiteral("Light - Light");
            else if (weapon.Category == OneHandedMelee)
                CurrentNPC.TWFCombination = QStringLiteral("Light - One Handed");
        }
    }
    ++OneHandWeaponCount;
    return false;
}

// Two one-handed weapons never pair; a light one beside it does.
bool countOneHanded()
{
    if (OneHandWeaponCount >= OneHandWeaponLimit)
        return true;
    bool refused = false;
    if (OneHandWeaponCount == 1) {
        for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
            if (weapon.Category == OneHandedMelee) {
                refused = true;
            } else if (weapon.Category == LightMelee) {
                refused = false;
                CurrentNPC.TWFCombination = QStringLiteral("Light - One Handed");
            }
        }
    }
    if (!refused)
        ++OneHandWeaponCount;
    return refused;
}

} // namespace

void ResetWeaponCounts()
{
    OneHandWeaponCount = 0;
    TwoHandWeaponCount = 0;
    RangedWeaponCount = 0;
    OneHandWeaponLimit = 2;
    TwoHandWeaponLimit = 1;
    RangedWeaponLimit = 1;
    CurrentNPC.TwoWeaponFighting = QStringLiteral("No");
    CurrentNPC.TWFCombination.clear();
}

void AddWeapon(const QString& name, const QString& damage, vb::Integer damageBonus, vb::Integer attackBonus)
{
    std::vector<NPCWeapon>& weapons = CurrentNPC.WeaponItems;
    bool found = false;
    for (NPCWeapon& weapon : weapons) {
        if (weapon.Name.toLower() == name.toLower()) {
            addBonuses(weapon, damageBonus, attackBonus);
            found = true;
        }
    }
    if (found)
        return;
    const bool reuseFirst = !weapons.empty() && weapons.front().Name.isEmpty();
    NPCWeapon& weapon = reuseFirst ? weapons.front() : weapons.emplace_back();
    weapon.Name = name;
    weapon.BaseName = name;
    if (!damage.isEmpty())
        weapon.Damage = damage;
    addBonuses(weapon, damageBonus, attackBonus);
}

void WeaponType(const QString& name, const QString& type, const QString& category, const QString& typeNote,
                const QString& handText)
{
    const QString secondOfTwo = QStringLiteral("2 of 2 (one)");
    for (NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (weapon.Name != name)
            continue;
        weapon.AttackType = type;
        if (!typeNote.isEmpty())
            weapon.TypeNote = typeNote;
        if (!category.isEmpty())
            weapon.Category = category;
        if (vb::lowerTrim(handText) == secondOfTwo) {
            for (NPCWeapon& other : CurrentNPC.WeaponItems)
                if (other.HandText == u"1 of 1 (one)")
                    other.HandText = QStringLiteral("1 of 2 (one)");
            weapon.HandText = secondOfTwo;
        } else {
            weapon.HandText = handText;
        }
    }
}

bool WeaponCount(const QString& kind)
{
    const QString word = kind.toLower();
    if (word == LightMelee)
        return countLight();
    if (word == OneHandedMelee)
        return countOneHanded();
    if (word == u"two handed melee")
        return refusedAtLimit(TwoHandWeaponCount, TwoHandWeaponLimit);
    if (word == u"unarmed")
        return refusedAtLimit(OneHandWeaponCount, OneHandWeaponLimit);
    if (word == u"ranged")
        return refusedAtLimit(RangedWeaponCount, RangedWeaponLimit);
    return true;
}
