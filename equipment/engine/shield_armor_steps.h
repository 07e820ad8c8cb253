#pragma once
// Purchase steps 1 and 2 of the equipment engine: the shield and the armour.
#include "equipment/engine/engine_run.h"

void ShieldStep(EquipmentRun& run);
void ArmorStep(EquipmentRun& run);

// True when the character carries a one-handed, light or primary natural
// weapon; ranged and two-handed weapons do not count.
bool ShieldPackage();

// What a bought shield or armour row does to CurrentNPC.ACP and MaxDex.
void ApplyCheckPenaltyAndDexCap(vb::Integer row, vb::Integer quality);
