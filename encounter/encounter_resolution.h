#pragma once
// Encounters and encounter levels from the encounter table and dice rolls
// ("1d" and a number of sides, through the Designer's dice).
#include "platform/vb/vb_rules.h"

#include <QString>

// A random entry of the kind (any case) that passes all four filters: "Any",
// or a rating between its MinCR and MaxCR, or a text equal to its whole
// environment, condition or action field. "No Possible Encounter" when none
// does. A rating other than "Any" that is not a number raises error 13.
QString ResolveEncounter(const QString& rating, const QString& environment, const QString& condition,
                         const QString& action, const QString& kind);
// The last entry whose trimmed name equals name (case counts); 0 when none.
vb::Integer GetEDIndex(const QString& name);
// A roll of "1d" sides; above 6 halved; at least 1.
vb::Integer ResolveEncounterSize(vb::Integer sides);
// A draw from the "ECS" tag of the named random encounter, or from 1 to 8
// when it has none or lists no positive whole number.
vb::Integer ResolveEncounterSizebyName(const QString& name);
// One rating per creature, all the same: level + 1d2 - a deduction by size.
// ":" for a size below 1.
QString ResolveEncounterCR(vb::Integer level, vb::Integer size);
// The encounter level of a colon list of ratings ("H" for a rating that is
// not a number); at least "1".
QString CalcECL(const QString& ratings);
