#pragma once
// Installs the loaded main window's "CheckNoClass" and "cboClassSelection"(0)
// as the controls the NPC object's class queries read. Called once at start.
void registerClassQueryWindowParts();
