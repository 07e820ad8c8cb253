#pragma once
// Synergy bonuses from the rule set's synergy table.

// For every table entry, every skill named exactly as its source (case
// counts) with at least the ranks needed adds the target skill (weight 50.5)
// and gives it the bonus. Bonuses add up, also over repeated calls.
void ApplySynergyBonus();
