#pragma once
// The combat figures of the character "Generate NPC" just built, as a game
// master checks them against the d20 rules: the armour and shield its classes
// allow, the armour class and its parts, the maximum Dexterity bonus, the
// armour check penalty on skills and the initiative.
#include "tests/rules/rules_checker.h"

QStringList CombatFaults(const RulesCase& character);
