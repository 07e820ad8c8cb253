#pragma once
// What the equipment engine does after its purchase steps: the weapons handed
// once more to the Weapons object, the allowance, the mundane gear, the
// add-on scripts' equipment functions and the purse. With skipPurchases only
// the equipment functions run.
#include "equipment/engine/engine_run.h"

#include <QString>

void AfterPurchases(EquipmentRun& run, bool skipPurchases);

// The purse for what is left: coins rolled by the band of the wealth, and above
// 100 gold pieces the rest as other assets.
QString CoinText(double wealth);
