#pragma once
// The paragon choice ("Paragon" and the race's or template's name) and the
// paragon level list.
#include "platform/forms/form.h"

// Rebuilds the choice for the chosen race and template, leaving it on
// "Paragon"; both lists are shown only while one of them offers a paragon.
void ParagonMonitor(forms::Form& window);

// Fills the level list from the chosen paragon's "PL" tag ("N/A" without
// one). A paragon without a background, or whose "PL" tag is not closed,
// leaves the level list as it was; all-blank levels leave it unselected.
void cboParagonDetail_Click(forms::Form& window);
