#pragma once
// The conditions tagged on an EquipmentList entry ("[Class]Fighter|Wizard|40|r[/Class]"):
// each tag's value splits at "|" into parts numbered from 1; a passing
// condition selects the entry, a failing one marked "r" blocks it.
#include "equipment/engine/engine_run.h"

#include <QString>

struct GearSelection {
    bool selected = false;
    bool blocked = false;
};

GearSelection SelectGear(const QString& tags, const EquipmentRun& run);
