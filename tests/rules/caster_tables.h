#pragma once
// The d20 reference rules of the core casting classes: spells per day and
// spells known by class level, the bonus spells of a high key ability, base
// saves, and what each class casts with.
#include <QString>
#include <QStringList>

#include <algorithm>

enum class CastingKind { Spontaneous, Divine, Spellbook };

struct CasterClass {
    const char* name;
    const char* key; // the key ability, as the block names it
    CastingKind kind;
    bool halfCasterLevel;
    bool domains;
    const char* goodSaves; // "fort", "ref", "will" among them
    // Class levels 1 to 20; each row the counts of spell levels 0, 1, 2 ...,
    // "-" where the class has no spells of that level (and past the row's end).
    const char* perDay[20];
    const char* known[20]; // spontaneous casters only
};

// A table's entry; -1 for none.
inline int tableEntry(const char* const rows[20], int classLevel, int spellLevel)
{
    const QStringList row = QString::fromLatin1(rows[std::clamp(classLevel, 1, 20) - 1]).split(u' ');
    if (spellLevel >= row.size() || row[spellLevel] == u"-")
        return -1;
    return row[spellLevel].toInt();
}

inline int abilityModifier(int score) { return score / 2 - 5; }

// Bonus spells a day of a spell level for a key ability score.
inline int bonusSpells(int score, int spellLevel)
{
    const int above = abilityModifier(score) - spellLevel;
    return spellLevel < 1 || above < 0 ? 0 : above / 4 + 1;
}

inline int baseSave(bool good, int level) { return good ? 2 + level / 2 : level / 3; }

inline const CasterClass CoreCasters[] = {
    {"Bard", "Cha", CastingKind::Spontaneous, false, false, "ref will",
     {"2", "3 0", "3 1", "3 2 0", "3 3 1", "3 3 2", "3 3 2 0", "3 3 3 1", "3 3 3 2", "3 3 3 2 0", "3 3 3 3 1",
      "3 3 3 3 2", "3 3 3 3 2 0", "4 3 3 3 3 1", "4 4 3 3 3 2", "4 4 4 3 3 2 0", "4 4 4 4 3 3 1", "4 4 4 4 4 3 2",
      "4 4 4 4 4 4 3", "4 4 4 4 4 4 4"},
     {"4", "5 2", "6 3", "6 3 2", "6 4 3", "6 4 3", "6 4 4 2", "6 4 4 3", "6 4 4 3", "6 4 4 4 2", "6 4 4 4 3",
      "6 4 4 4 3", "6 4 4 4 4 2", "6 4 4 4 4 3", "6 4 4 4 4 3", "6 5 4 4 4 4 2", "6 5 5 4 4 4 3", "6 5 5 5 4 4 3",
      "6 5 5 5 5 4 4", "6 5 5 5 5 5 4"}},
    {"Cleric", "Wis", CastingKind::Divine, false, true, "fort will",
     {"3 1", "4 2", "4 2 1", "5 3 2", "5 3 2 1", "5 3 3 2", "6 4 3 2 1", "6 4 3 3 2", "6 4 4 3 2 1", "6 4 4 3 3 2",
      "6 5 4 4 3 2 1", "6 5 4 4 3 3 2", "6 5 5 4 4 3 2 1", "6 5 5 4 4 3 3 2", "6 5 5 5 4 4 3 2 1",
      "6 5 5 5 4 4 3 3 2", "6 5 5 5 5 4 4 3 2 1", "6 5 5 5 5 4 4 3 3 2", "6 5 5 5 5 5 4 4 3 3",
      "6 5 5 5 5 5 4 4 4 4"},
     {}},
    {"Druid", "Wis", CastingKind::Divine, false, false, "fort will",
     {"3 1", "4 2", "4 2 1", "5 3 2", "5 3 2 1", "5 3 3 2", "6 4 3 2 1", "6 4 3 3 2", "6 4 4 3 2 1", "6 4 4 3 3 2",
      "6 5 4 4 3 2 1", "6 5 4 4 3 3 2", "6 5 5 4 4 3 2 1", "6 5 5 4 4 3 3 2", "6 5 5 5 4 4 3 2 1",
      "6 5 5 5 4 4 3 3 2", "6 5 5 5 5 4 4 3 2 1", "6 5 5 5 5 4 4 3 3 2", "6 5 5 5 5 5 4 4 3 3",
      "6 5 5 5 5 5 4 4 4 4"},
     {}},
    {"Paladin", "Wis", CastingKind::Divine, true, false, "fort",
     {"-", "-", "-", "- 0", "- 0", "- 1", "- 1", "- 1 0", "- 1 0", "- 1 1", "- 1 1 0", "- 1 1 1", "- 1 1 1",
      "- 2 1 1 0", "- 2 1 1 1", "- 2 2 1 1", "- 2 2 2 1", "- 3 2 2 1", "- 3 3 3 2", "- 3 3 3 3"},
     {}},
    {"Ranger", "Wis", CastingKind::Divine, true, false, "fort ref",
     {"-", "-", "-", "- 0", "- 0", "- 1", "- 1", "- 1 0", "- 1 0", "- 1 1", "- 1 1 0", "- 1 1 1", "- 1 1 1",
      "- 2 1 1 0", "- 2 1 1 1", "- 2 2 1 1", "- 2 2 2 1", "- 3 2 2 1", "- 3 3 3 2", "- 3 3 3 3"},
     {}},
    {"Sorcerer", "Cha", CastingKind::Spontaneous, false, false, "will",
     {"5 3", "6 4", "6 5", "6 6 3", "6 6 4", "6 6 5 3", "6 6 6 4", "6 6 6 5 3", "6 6 6 6 4", "6 6 6 6 5 3",
      "6 6 6 6 6 4", "6 6 6 6 6 5 3", "6 6 6 6 6 6 4", "6 6 6 6 6 6 5 3", "6 6 6 6 6 6 6 4", "6 6 6 6 6 6 6 5 3",
      "6 6 6 6 6 6 6 6 4", "6 6 6 6 6 6 6 6 5 3", "6 6 6 6 6 6 6 6 6 4", "6 6 6 6 6 6 6 6 6 6"},
     {"4 2", "5 2", "5 3", "6 3 1", "6 4 2", "7 4 2 1", "7 5 3 2", "8 5 3 2 1", "8 5 4 3 2", "9 5 4 3 2 1",
      "9 5 5 4 3 2", "9 5 5 4 3 2 1", "9 5 5 4 4 3 2", "9 5 5 4 4 3 2 1", "9 5 5 4 4 4 3 2",
      "9 5 5 4 4 4 3 2 1", "9 5 5 4 4 4 3 3 2", "9 5 5 4 4 4 3 3 2 1", "9 5 5 4 4 4 3 3 3 2",
      "9 5 5 4 4 4 3 3 3 3"}},
    {"Wizard", "Int", CastingKind::Spellbook, false, false, "will",
     {"3 1", "4 2", "4 2 1", "4 3 2", "4 3 2 1", "4 3 3 2", "4 4 3 2 1", "4 4 3 3 2", "4 4 4 3 2 1", "4 4 4 3 3 2",
      "4 4 4 4 3 2 1", "4 4 4 4 3 3 2", "4 4 4 4 4 3 2 1", "4 4 4 4 4 3 3 2", "4 4 4 4 4 4 3 2 1",
      "4 4 4 4 4 4 3 3 2", "4 4 4 4 4 4 4 3 2 1", "4 4 4 4 4 4 4 3 3 2", "4 4 4 4 4 4 4 4 3 3",
      "4 4 4 4 4 4 4 4 4 4"},
     {}},
};
