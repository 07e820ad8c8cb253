#pragma once
// Adds the encounter tab's editor "EDEdit" to the main window.
void registerEncounterWindowParts();
