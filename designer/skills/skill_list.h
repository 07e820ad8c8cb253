#pragma once
// The character's skill list CurrentNPC.Skills as the Designer fills it:
// adding skills, their bonuses and key ability, and the chance roll of
// weighted skill decisions. Skill names match trimmed and without regard to
// case unless said. A bonus that leaves the 16-bit range raises overflow and
// leaves the field as it was.
#include "core/npc_elements.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <span>

// Trimmed, lower-cased name begins with the trimmed, lower-cased family.
bool InSkillFamily(const QString& name, const QString& family);
// The index of the first family of the list the skill is in, or -1.
int FirstSkillFamily(const QString& name, std::span<const QString> families);

// True when a roll of 1 to 99 is at most percent.
bool PerChance(vb::Integer percent);

// Puts a skill on the list (record 0 while the list is empty) or updates its
// weight: mode 0 replaces, 1 keeps the larger, 2 the smaller (an unset weight
// is always replaced), any other keeps it. core 1 makes it a core skill.
// The name "None" is refused.
void AddSkill(const QString& name, double weight, vb::Integer mode, vb::Integer core);
bool HasSkill(const QString& name);
// A record named exactly name (case and blanks count) has ranks.
bool HasSkillRanks(const QString& name);

// Bonuses: a missing skill is added first. The racial bonus of one source
// counts once per skill, recorded in the aspect list.
void SkillRaceBonus(const QString& name, vb::Integer bonus, const QString& source);
void SkillFeatBonus(const QString& name, vb::Integer bonus, const QString& detail);
void SkillCompBonus(const QString& name, vb::Integer bonus);
void SkillRankBonus(const QString& name, vb::Integer ranks);
void SkillSynergyBonus(const QString& name, vb::Integer bonus);
// Competence bonus to every held skill of the family; adds none.
void SkillCompBonusbyCat(const QString& family, vb::Integer bonus);
void SetSkillStat(const QString& name, const QString& stat);
