#pragma once
// QXMain.EquipmentEngine: equips the generated character within its wealth
// through the equipment scripts of the rules folder. The set-up and
// "equipment.vbs" raise their errors; after that a failing statement is
// abandoned and the run goes on.
#include "platform/vb/object.h"
#include "platform/vb/vb_rules.h"

// The wealth level that "NPCWealth" is asked for: the working level (without
// racial and modifier hit dice unless "Monster CR" is ticked) plus the
// modifier box, at least 0; 0 when the box holds no number.
vb::Integer WealthLevel();

// Non-zero skipPurchases leaves only the wealth and the add-on equipment functions.
void EquipmentEngine(const vb::ObjectRef& mainWindow, vb::Integer skipPurchases);
