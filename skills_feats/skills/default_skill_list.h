#pragma once
// Default skills for a race, a class or a terrain, which scripts may ask for.
#include "platform/vb/vb_rules.h"

#include <QString>

// By the trimmed, lower-cased name: a race makes the list anew with its
// skills, a class unmarks the core skills and adds its own (then marks the
// held skills of its families core), a terrain adds its skills. Any other
// name changes nothing.
void BuildSkillList(const QString& name);

// Adds the skill with weight 50.5 (not core) and the positive bonuses.
void AddDefaultSkill(const QString& name, vb::Integer raceBonus, vb::Integer featBonus);

// Every core skill (IsCore 1) becomes cross-class with weight 1.1, constant
// core skills too.
void ClearCoreSkillMarks();
