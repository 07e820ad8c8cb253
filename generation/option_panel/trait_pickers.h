#pragma once
// The race, advancement, racial-level, template, region, profession and
// domain lists of the option panel. No divider stays selected; a race or a
// template rebuilds the paragon choice and the script questions.
#include "platform/forms/form.h"

// Refills the race list with the category's races ("Race": every race,
// dividers too) and selects the first.
void cboRaceCat_Click(forms::Form& window);
// Divider rule, paragons and questions, the advancement and level lists from
// the race's "MA" and "RL" tags, the alignment preset and "No Classes".
void cboRaceSelection_Click(forms::Form& window);
// A row that is no hit-dice count moves on to the next row; past the last to "None".
void cboAdvanced_Click(forms::Form& window);
// A row that is not a number falls back to "None".
void cboRaceLevel_Click(forms::Form& window);
void cboTemplate_Click(forms::Form& window);
// The divider rule, for a picked row as for a changed text.
void cboRegion_Change(forms::Form& window);
void cboProfession_Click(forms::Form& window);
// The two domain lists never show the same domain: list index goes back to "Deity".
void cboDomainSelection_Click(forms::Form& window, int index);
