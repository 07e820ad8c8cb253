#pragma once
// Picks one row of the weapon table from the designer's weapon list, weighted
// by each entry's rarity word (RarityWeight).
#include "core/generic_records.h"

#include <QString>
#include <functional>
#include <vector>

// Candidates: (weapon name, rarity word, -). Kind: "" for any weapon, else a
// text that the row's category must contain (and an exotic row must then be
// familiar). Familiarity: the character's familiar weapons, ", "-separated.
// IsException: the Designer's exception list test. Returns the row index as
// text, or "-1" when nothing qualifies. The weights are summed in 32 bits.
QString ChooseWeapon(const std::vector<StringTriple>& candidates, const QString& kind,
    const QString& familiarity, const std::function<bool(const QString&)>& isException);
