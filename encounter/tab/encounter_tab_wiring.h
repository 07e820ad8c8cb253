#pragma once
// Binds the encounter tab's handlers to the main window's controls.
namespace forms {
class Form;
}

void WireEncounterTab(forms::Form& window);
