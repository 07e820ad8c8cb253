#pragma once
// Wires the template and designer-script commands into the main window: the
// designer-option boxes for the configuration and "Save as Default", the menu
// items "Save NPC Template", "Load NPC Template" and "Run Encounter", and the
// Designer's LoadSDT.
void registerDesignerTemplateParts();
