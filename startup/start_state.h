#pragma once
// Module-level state that the main window's load sequence sets.
#include <QString>
#include <array>

// The install folder without a trailing separator.
extern QString DesignerPath;

// One spell school: key, school, specialist, abbreviation, opposed schools and
// a sixth text that scripts set through the Designer.
struct SpellSchoolRecord {
    QString Key;
    QString School;
    QString Specialist;
    QString Abbreviation;
    QString Opposed;
    QString Extra;
};
extern std::array<SpellSchoolRecord, 9> SpellSchools;

// Empties SpellSchools (indices 0 to 8).
void ResetSpellSchools();
// Fills the nine schools with their fixed texts.
void FillSpellSchools();
