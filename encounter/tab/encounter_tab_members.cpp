#include "encounter/tab/encounter_tab_members.h"

#include "designer/panels/duplicate_entries.h"

#include <stdexcept>

QString& EncounterTabMembers::Element(int row)
{
    switch (row) {
    case 1: return Element1;
    case 2: return Element2;
    case 3: return Element3;
    case 4: return Element4;
    }
    throw std::out_of_range("element rows are 1 to 4");
}

EncounterTabMembers& encounterTab()
{
    static EncounterTabMembers members;
    return members;
}

void ResetEncounterTabMembers()
{
    encounterTab() = EncounterTabMembers();
    pSDDupCheck = false;
}
