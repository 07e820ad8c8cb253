#pragma once
// Typed bonuses that record an aspect and then change the character at once:
// armour class, ability scores, skills, saves; and the small movement and
// flat-footed members of the Equipment object.
#include "platform/vb/variant.h"
#include "platform/vb/vb_rules.h"

#include <QString>

// True when the armour-class bonus was recorded and applied.
bool ACModifier(const QString& target, vb::Integer value, const QString& source, const QString& bonusType);
// True when recorded; the score never falls below 1.
bool StatModifier(const QString& bonusType, const QString& ability, vb::Integer value, const QString& source);
// True when recorded; every bonus type ends as the skill's competence bonus.
bool SkillBonus(const QString& bonusType, const QString& skill, vb::Integer value, const QString& source);
// "all", "will", "fort" or "ref"; "all" applies to the three saves or to none.
bool ResistBonus(const QString& bonusType, const QString& save, vb::Integer value, const QString& source);
// "ground" changes the first movement entry, "fly" the second when there is one.
void MovementModifier(const QString& mode, vb::Integer value);
// Takes True (-1) or False (0); any other value, text included, is ignored.
void NeverFlatFoot(const vb::Variant& value);
