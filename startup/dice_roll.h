#pragma once
// A roll of "1d" & sides from the program's random source: 1 to sides, and 1
// when sides is below 1.
#include "platform/vb/vb_rules.h"

vb::Integer RollOneDie(vb::Integer sides);
