#pragma once
// Dice strings ("3d6", "d8", "2d4+1", "1d6*10", "4d6/2") and single random
// whole numbers, drawn from the program's one random source.
#include "platform/vb/vb_rules.h"

#include <QString>

// The total of a dice string; a text without a lower-case "d" is read as a
// number. Text that cannot be read raises a VbError (13 type mismatch,
// 5 operator before the "d", 11 division by zero, 6 overflow).
vb::Long RollDiceString(const QString& expression);

// The roll of "1d" followed by sides, as RollDiceString reads that text,
// without writing and reading it.
vb::Long RollOneDie(long long sides);

// A whole number from 1 to sides, also past 32767 sides, where RollOneDie
// overflows; below that the same draw as RollOneDie.
vb::Long RollWideDie(vb::Long sides);

// A whole number from low to high, both included.
vb::Long RandomInteger(vb::Integer low, vb::Integer high);
