#pragma once
// Module-level state that the main window's load sequence sets.
#include "core/generic_records.h"

#include <QString>
#include <array>
#include <vector>

// The nine spell schools: key, school, specialist, abbreviation, opposed
// schools and a sixth text that scripts set through the Designer.
extern std::array<StringSextet, 9> SpellSchools;

// Empties SpellSchools (indices 0 to 8).
void ResetSpellSchools();
// Fills the nine schools with their fixed texts.
void FillSpellSchools();

// The list of generated characters: name and stat-block text, one entry per
// line of the "StatBlockList" box.
extern std::vector<StringPair> NPCList;

// NPCList back to one entry whose two texts are empty.
void ResetNPCList();
