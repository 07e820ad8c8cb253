#pragma once
// Adds the encounter tab's editor "EDEdit" to the main window and binds the
// tab's handlers.
void registerEncounterWindowParts();
