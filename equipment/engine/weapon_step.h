#pragma once
// Purchase step 3 of the equipment engine: a quality, a name and a price for
// every weapon of the character's weapon list, with its ammunition.
#include "equipment/engine/engine_run.h"

void WeaponStep(EquipmentRun& run);
