#pragma once
// The combat figures of the character "Generate NPC" just built, as a game
// master checks them against the d20 rules: the armour and shield its classes
// allow, the armour class and its parts, the maximum Dexterity bonus, the
// armour check penalty on skills, the initiative, the weapons it is proficient
// with (any other only when the weapon designer picked it, then at -4 on the
// attack) and owns, its weapon feats, each weapon's attack bonus, damage and
// critical, the two-weapon attacks, the iterative attacks of its base attack
// (once a round for a crossbow reloaded with a move action) and the Rapid
// Shot option of its ranged weapons.
#include "tests/rules/rules_checker.h"

QStringList CombatFaults(const RulesCase& character);
// Whether the d20 rules make the character proficient with a weapon of the table.
bool ProficientWith(const RulesCase& character, const QString& weapon);
