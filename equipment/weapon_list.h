#pragma once
// The character's weapon list (CurrentNPC.WeaponItems) and the kind counter
// that limits how many weapons of each kind the character carries.
#include "platform/vb/vb_rules.h"

#include <QString>

// Kind counters and limits of one generation run.
extern vb::Integer OneHandWeaponCount; // light, one-handed and unarmed melee weapons
extern vb::Integer TwoHandWeaponCount;
extern vb::Integer RangedWeaponCount;
extern vb::Integer OneHandWeaponLimit;
extern vb::Integer TwoHandWeaponLimit;
extern vb::Integer RangedWeaponLimit;

// Counts 0, limits 2, 1 and 1, no two-weapon fighting and no pairing.
void ResetWeaponCounts();

// Adds the bonuses to every entry of that name (any case), or adds the weapon.
void AddWeapon(const QString& name, const QString& damage, vb::Integer damageBonus = 0,
               vb::Integer attackBonus = 0);
// Sets type, category, note and hand text of every entry of exactly that name.
// The hand text "2 of 2 (one)" first relabels every "1 of 1 (one)" entry as
// "1 of 2 (one)".
void WeaponType(const QString& name, const QString& type, const QString& category,
                const QString& typeNote = {}, const QString& handText = {});
// Counts a weapon of the kind; true when it is refused (the limit is reached,
// a second one-handed weapon beside a one-handed one, or a kind other than
// "light melee", "one handed melee", "two handed melee", "unarmed" and
// "ranged": the table's "unarmed melee" is refused).
bool WeaponCount(const QString& kind);
