#pragma once
// The gear of the character "Generate NPC" just built, priced as the d20
// rules price it, against the NPC gear value of its level: weapons, armour
// and shields with their masterwork and enhancement, ammunition, magic items,
// potions, scrolls and wands and mundane gear (the purse holds what is left).
#include "tests/rules/rules_checker.h"

// The NPC gear value of a character level (1 to 20), in gold pieces.
double NPCGearValue(int level);

QStringList GearFaults(const RulesCase& character);
