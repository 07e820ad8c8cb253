#pragma once
// The trait catalogue: races, classes, prestige classes, templates, regions,
// professions, bloodlines, paragons, NPC options, domains and stat-block
// formats, each naming its rule script. The Designer's loader fills it; these
// lookups walk the whole table, so of several matching records the last wins.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <vector>

struct TraitRecord {
    QString Name;
    QString Kind;
    QString ScriptFile; // relative to the rules folder; "divider" on race divider rows
    QString Background; // tagged text; for a "Statblock" trait the format procedure
    QString Field3;     // kept, not read
    vb::Integer Number = 0; // highest level a class list offers
    QString RPAFlag;        // "y" when another entry's RPA tag names this one
};

// Empty until the catalogue is first loaded.
extern std::vector<TraitRecord> Traits;

// The script file of the trait (name and kind lower-cased, not trimmed); "None" when absent.
QString GetTraitScriptName(const QString& name, const QString& kind);
// The tagged background text (name and kind trimmed and lower-cased); empty when
// absent, and for every trait while the race selection list is hidden.
QString GetTraitBackGround(const QString& name, const QString& kind);
// The name of the last trait whose script file is exactly scriptFile; empty when none.
QString GetTraitNameByScript(const QString& scriptFile);
