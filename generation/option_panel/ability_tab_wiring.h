#pragma once
// Connects the ability tab, the designer lists and the panel's small controls
// of the main window to their handlers.
class QXMain;

void WireAbilityTabAndControls(QXMain& window);
