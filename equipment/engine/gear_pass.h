#pragma once
// Mundane gear from EquipmentList: each entry is bought when a condition tagged
// on it selects it, no required condition fails and the money suffices.
#include "equipment/engine/engine_run.h"

void GearPass(EquipmentRun& run);
