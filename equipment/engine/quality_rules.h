#pragma once
// The quality rules shared by the shield, armour and weapons steps: the
// quality a designer box or the wealth gives, a random enhancement bonus by
// challenge rating, the quality marks in names and table prices in gold.
#include "platform/vb/vb_rules.h"

#include <QString>

enum Quality : vb::Integer { Normal = 0, Masterwork = 1, DesignerMagic = 2, RandomMagic = 3 };

struct QualityChoice {
    vb::Integer quality = Normal;
    vb::Integer fixed = 0; // 1 when the designer's box decided
};

// "Random" goes by the wealth: at most masterworkLimit normal, below 2000
// masterwork, else a random magic bonus. "Normal", "Masterwork" and any other
// text (a bonus) are fixed.
QualityChoice ChooseQuality(const QString& box, double wealth, double masterworkLimit);

// The bonus written in a quality box; 0 when the box holds no number.
vb::Integer BoxBonus(const QString& box);

// How many of the challenge ratings 4, 8, ..., 80 are at most cr.
vb::Integer BonusSteps(vb::Integer cr);
// At most 10 above working level 20, else at most 5.
vb::Integer CapBonus(vb::Integer bonus);
// Shield and armour: a whole draw below the steps, at least 1, capped.
vb::Integer RandomArmorBonus();
// Weapons: 1 to the steps (1 with none), capped.
vb::Integer RandomWeaponBonus();

// "mwk Name" or "+2 Name"; "Name mw" and "Name +2" while "DM Genie Format" is ticked.
QString MarkedName(const QString& name, vb::Integer quality, vb::Integer bonus);

// A table price in hundredths of a gold piece as whole gold pieces.
double GoldPieces(double hundredths);
