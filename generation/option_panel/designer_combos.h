#pragma once
// The weapon and feat designer lists: an exotic weapon the race is not
// proficient with turns its label red and asks a feat slot for the matching
// exotic-weapon feat; a feat pick fills the slot's detail list.
#include <QString>

namespace forms {
class Form;
}

// Label colour of the four weapon lists' labels, in list order.
constexpr long ExoticRed = 255;

// The colour for the weapon's label (0 or 255); fills a feat slot for a red one.
long WeaponColorCode(forms::Form& window, const QString& weapon);
// The exotic-weapon feat for a weapon's type text.
QString ResolveEWF(const QString& typeText);
// list: 0 cboOneHanded1, 1 cboOneHanded2, 2 cboTwoHanded, 3 cboRanged.
void WeaponList_Click(forms::Form& window, int list);
void cboFeatDesigner_Click(forms::Form& window, int slot);
