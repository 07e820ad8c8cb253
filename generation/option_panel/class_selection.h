#pragma once
// The four class lists (0 to 3) and four prestige-class lists (4 to 7).
#include "platform/forms/form.h"

// Divider rule, the Cleric's "Random" deity, the level list from the class's
// highest level (capped), the prestige class's deity, the profession and
// alignment presets, then the class's questions; "None" gives the single
// level "0".
void cboClassSelection_Click(forms::Form& window, int index);
