#pragma once
// Rules the option panel's pickers share: stepping off divider rows and
// presetting a list from a drawn tag entry.
#include "platform/forms/combo_box.h"

#include <QString>

// A row is a divider when the trait it names, looked up with kind, has the
// script file "divider".
bool IsDividerRow(const QString& text, const QString& kind);

// When the list stands on a divider: from row 0 the selection moves down,
// from any other row up (down when nothing above is left), to the nearest
// row that is no divider; the list is left unselected when every row is one.
// The new selection runs the list's own handler.
void StepOffDivider(forms::ComboBox& list, const QString& kind);

// With a non-blank background, draws one entry of its tag's colon list and
// selects each row that reads the same (trimmed, any case); the last such
// row stays selected. A blank draw or an unlisted entry selects nothing.
void PresetFromTag(forms::ComboBox& list, const QString& background, const QString& tag);
