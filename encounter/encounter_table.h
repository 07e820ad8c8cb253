#pragma once
// The encounter table: every record of the rules folder's encounter files
// ("encounterdesigner.txt", then "*_encounterdesigner.txt").
#include <QString>
#include <vector>

struct EncounterEntry {
    QString Name;
    QString Environment;
    QString Condition;
    QString Action;
    int MinCR = 0;
    int MaxCR = 0;
    QString ScriptFile;
    QString EntryProcedure;
    QString Tags;
    QString Kind; // "re", "de" or "sd", any case, blanks around allowed
};

// Empty until the first full reload; afterwards at least record 0.
extern std::vector<EncounterEntry> EncounterTable;

// Rebuilds the table from the encounter files. A record whose name is blank
// while it sits in record 0 is overwritten by the next one; a record cut
// short or with challenge ratings that are not whole numbers is skipped.
void LoadEncounterTable();

// The entry's kind, trimmed and in lower case; a blank name gives "".
QString ListedKind(const EncounterEntry& entry);
