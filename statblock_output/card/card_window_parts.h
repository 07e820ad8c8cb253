#pragma once
// Enables "Game Ready Card" in the generated-character list's "NPC Editor"
// menu. Called once at start.
void registerGameReadyCardParts();
