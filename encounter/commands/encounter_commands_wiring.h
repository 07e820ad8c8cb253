#pragma once
// The encounter tab's three command buttons: cRunEncounter, DE_Command and
// SD_Command run their commands when pressed.
void registerEncounterCommands();
