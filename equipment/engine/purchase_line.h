#pragma once
// The debug-window line of every purchase: "NPC Wealth:" item " - " price.
#include "equipment/engine/engine_run.h"

void PurchaseLine(const EquipmentRun& run);
