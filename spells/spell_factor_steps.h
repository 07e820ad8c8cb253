#pragma once
// The rarity factor that steps a spell: of the "Factor" entries of
// SpellFactors that name the spell, the school of one of its records in
// SpellTable, or a word of that record's tags, the last one, over the spell's
// records in list order; -1 when none does.
#include <QString>

int SteppingFactor(const QString& spell);

// The same, kept for each spell name while SpellFactors and SpellTable stay
// as they were. Making one checks both tables once, for the look-ups that follow.
class KeptSteppingFactors {
public:
    KeptSteppingFactors();
    int of(const QString& spell) const;

    // False while SpellFactors holds no "Factor" entry: then no spell is stepped.
    static bool anyFactor();

private:
    bool any_;
};
