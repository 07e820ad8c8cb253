/*
 * Fills each FixedAbilityChoices Name by index from the controls; the array's size sets how many
 * controls are read.
 */
#include "core/fixed_ability_choices.h"

#include "core/shared_state.h"

void ReadFixedAbilityChoices(const AbilityGainControls& controls)
{
    if (!controls.sgSystemTicked())
        return;
    for (int i = 0; i < static_cast<int>(FixedAbilityChoices.size()); ++i)
        FixedAbilityChoices[i].Name = controls.statGainText(i);
}
