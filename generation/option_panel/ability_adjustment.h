#pragma once
// The "Base", "Min" and "Bonus" ability boxes applied to the run's scores.
#include "platform/forms/form.h"

// Base above 0 replaces a score, Min raises it, Bonus above 0 adds to it,
// each row over Str, Dex, Con, Int, Wis, Cha in turn; then the scores are
// recorded under "NPCStat". Boxes that are not numeric are skipped; ConMod
// is never touched. An overflow goes to the caller with the earlier rows applied.
void AdjustStats(const forms::Form& window);
