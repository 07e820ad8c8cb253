#pragma once
// Small rule lookups shared by the attack lines, the stat-block writer and the
// Designer: grapple modifier by size, shield carried, ability modifier by the
// ability's name, speed in armour and arcane spell failure. The character's
// data comes in as arguments.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <QStringList>
#include <vector>

struct AbilityScoreSet {
    vb::Integer Str = 0;
    vb::Integer Dex = 0;
    vb::Integer Con = 0;
    vb::Integer Int = 0;
    vb::Integer Wis = 0;
    vb::Integer Cha = 0;
};

// The fields of a worn armour-class item these lookups read.
struct ArmorItemRef {
    QString Type; // "Armor", "Shield", ...
    QString ID;   // "armor" for the worn armour
    QString Row;  // the item's row in the armour table, as text
};

// What the lookups read of an armour-table row.
struct ArmorRowRules {
    vb::Integer SpellFailure = 0;
    vb::Integer ArmorType = 0; // 2 and 3 slow the wearer
};

vb::Integer GrappleSizeModifier(const QString& size);
// True when a possession's category is "shield" (any case, not trimmed).
bool HasShieldPossession(const QStringList& possessionCategories);
// (score - 10) / 2 rounded down for scores 1 to 70, else 0.
vb::Integer StatBonus(vb::Integer score);
// The modifier of "str"/"strength" ... "cha"/"charisma" (any case); 0 for other names.
vb::Integer AbilityBonusByName(const QString& name, const AbilityScoreSet& stats);
// The speed left in worn armour of type 2 or 3, as text. Raises VbError 9 for a
// row the table lacks and 13 for a row text that is not a number.
QString ApplyArmorSpeed(vb::Integer speed, const std::vector<ArmorItemRef>& armorItems,
    const std::vector<ArmorRowRules>& armorTable, bool armoredSpeed);
// The spell failure of worn armour and shields plus the adjustment asf.
vb::Integer ArcaneSpellFailure(const std::vector<ArmorItemRef>& armorItems,
    const std::vector<ArmorRowRules>& armorTable, vb::Integer asf);
