#pragma once
// Searches and fills of the encounter tab's list-only boxes. Each selection
// these make runs the box's click handling, as a user's choice would.
#include <QString>

namespace forms {
class ComboBox;
}

// Walks the items from the first, selecting each; stops at the first whose
// text equals text (any case) and leaves it selected. When none does, the
// selection goes back to what it was. An error of the box is shown in a
// "Function: FindInCombo" box and counts as not found.
bool FindInCombo(forms::ComboBox& box, const QString& text);
// The same walk; the found item's index, or 0 when none is found.
int FindIndexInCombo(forms::ComboBox& box, const QString& text);

// Adds every trimmed, non-empty piece of the colon list that the box does
// not list yet (any case).
void AddColonListToCombo(forms::ComboBox& box, const QString& list);
