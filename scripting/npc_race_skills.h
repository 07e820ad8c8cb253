#pragma once
// The NPC members for race identity, templates, natural weapons and skills, as
// plain functions over CurrentNPC and the character's weapon list.
#include "platform/vb/vb_rules.h"

#include <QString>

// Appends a template name behind its separator and records the creature type
// before templates, unless that is "Base Creature".
void TemplateName(const QString& name, const QString& raceType);
void SetRaceType(const QString& raceType);
// Whether an entry of the colon list names the base or the racial type.
bool CompareRaceType(const QString& list);
void RacialName(const QString& name, const QString& nameType);
// Adds a familiar weapon unless its name already occurs in the list.
void WeaponFamiliarity(const QString& weapon);

// Adds a weapon, natural ones ("bite", "claws", "slam") with the damage of the
// character's size when none is given, and sets its attack details.
void NewWeaponType(const QString& name, const QString& weaponKind, const QString& text3,
                   const QString& text4 = {}, const QString& attackSlot = {}, const QString& damage = {},
                   vb::Integer flag = 0);
// Appends a flavour to the weapons of that name, else to those whose attack
// slot contains it.
void AttackFlavor(const QString& weapon, const QString& flavor);
void WeaponMaxAttacks(const QString& name, const QString& weaponKind, const QString& attackSlot,
                      vb::Integer maxAttacks);

// Records the open skill points under "Skill_Detail" and spends them at once.
void RacialSkillSelection(const QString& detail = {});
// The ranks of the last skill of exactly that name; 0 when none.
vb::Integer GetSkillRanks(const QString& skill);
// For the kind "ranked": up to count distinct random skills with ranks that do
// not occur in exclude, the last drawn first, joined by ", "; "" otherwise.
QString GetSkill(const QString& kind, vb::Integer count, const QString& exclude = {});
