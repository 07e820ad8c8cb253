#pragma once
// "Quorvane.cfg": seven positional lines in the install folder: the rules-folder
// fallback, the two attack-line templates, the iterative-attack separator, two
// reserved lines and the 18 designer-option flags.
#include <QString>

namespace npcconfig {
extern const QString DefaultRulesFolder;     // "\scripts\"
extern const QString DefaultWeaponLine;      // line 2, also Config.DefaultWeaponTemplate
extern const QString DefaultWeaponLineAlt;   // line 3
extern const QString DefaultAttackSeparator; // line 4
extern const QString DefaultReservedLine;    // lines 5 and 6
} // namespace npcconfig

// The reserved lines of "Quorvane.cfg", as last read.
struct NPCConfigLines {
    QString Reserved5;
    QString Reserved6;
};
extern NPCConfigLines NPCConfig;

// Reads "Quorvane.cfg" into Config, filling blank lines and missing fields with
// their defaults (missing reserved lines stay as they were), and rewrites the
// file when a default was needed. Config.RulesFolder (the chosen setting's
// folder) is only set when it is empty: to line 1, or to "\scripts\" when that
// line is blank, missing or leaves the install folder. Returns true when the
// file was rewritten. File errors raise VbError 75.
bool ReadNPCConfig(const QString& defaultDesignerOptions);

// Writes the seven lines from the current values.
void UpdateConfig();

QString NPCConfigPath();
