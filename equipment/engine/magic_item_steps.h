#pragma once
// Purchase steps 4 to 17 of the equipment engine: one magic item for each body
// slot (two rings), confirmed by the item's own procedure, and the potions.
#include "equipment/engine/engine_run.h"

// Kinds 4, 5 and 8 to 17.
void MagicItemStep(EquipmentRun& run, int kind);
// Kind 6.
void PotionStep(EquipmentRun& run);
