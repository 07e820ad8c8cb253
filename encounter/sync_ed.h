#pragma once
// QXMain.SyncED: with an empty name reloads the encounter table and fills
// every list of the encounter tab; with the name of a random encounter refills
// the filters of the "Random Encounter" page for it. Both then reset the
// "Design Encounter" and "Table Designer" pages.
#include <QString>

namespace forms {
class Form;
}

void SyncED(forms::Form& window, const QString& name);
