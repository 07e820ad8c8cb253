#pragma once
// The gear of the character "Generate NPC" just built, priced as the d20
// rules price it, against the NPC gear value of its level: weapons, armour
// and shields with their masterwork and enhancement, ammunition, magic items,
// potions, scrolls and wands and mundane gear, and the purse that holds what
// is left.
#include "tests/rules/rules_checker.h"

// The NPC gear value of a character level (1 to 20), in gold pieces.
double NPCGearValue(int level);

// The purse of the character: its rolled coins and its "gp in other assets".
struct Purse {
    double coins = 0;
    double otherAssets = 0;
};
Purse PurseValue();

// What the gear is worth, the purse aside; given categories, what the
// possessions of those categories are worth.
double GearWorth(const QStringList& categories = {});

// Possessions worth more than the gear value of the level (the purse's
// rolled coins aside) or, coins included, less than nine tenths of it;
// weapons listed for nothing or charged more than their d20 price; gear
// without a d20 price.
QStringList GearFaults(int level);
QStringList GearFaults(const RulesCase& character);
