#pragma once
// Copies the main window's six ability-gain choices into FixedAbilityChoices.
#include <QString>

// The two main-window controls read here.
class AbilityGainControls {
public:
    virtual ~AbilityGainControls() = default;
    virtual bool sgSystemTicked() const = 0;            // SGSystem check box
    virtual QString statGainText(int index) const = 0; // cboStatGain(index), 0 to 5
};

// While SGSystem is ticked, sets each FixedAbilityChoices(i).Name to the text
// of cboStatGain(i); the gain counts stay. Otherwise changes nothing.
void ReadFixedAbilityChoices(const AbilityGainControls& controls);
