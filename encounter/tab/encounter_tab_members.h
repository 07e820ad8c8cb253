#pragma once
// The main window's members of the encounter tab: the update guard of the
// page opening and the encounter choice, the element each design row last
// handled, and the table designer's question hand-over.
#include <QString>

struct EncounterTabMembers {
    // Set while the page opening or the encounter choice is at work.
    bool EDUpdating = false;
    QString Element1;
    QString Element2;
    QString Element3;
    QString Element4;
    // The chosen entry whose questions rows 4 to 7 show.
    QString pSDItem;
    // The entry "<<" has just removed.
    QString pSDrItem;
    // Set while "<<" removes an entry: handing a question row over removes its answer.
    bool pSDRemove = false;

    // Element1 .. Element4 by row number 1 to 4.
    QString& Element(int row);
};

EncounterTabMembers& encounterTab();

// Back to the state at start (the main window's load does this).
void ResetEncounterTabMembers();
