#pragma once
// Appends to FighterFeats, for every registered feat and every feat table entry
// with that identifier, the entry's name with the registered rarity and third text.
void TempFeatSolution();
