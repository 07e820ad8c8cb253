#pragma once
// Putting trait scripts into ScriptEngine and running template procedures.
// Files are read from the rules folder; a script file named by the catalogue
// must stay inside it.
#include "platform/vb/vb_rules.h"

#include <QString>

// A script file's base name: its name up to the first ".".
QString ScriptBaseName(const QString& scriptFile);

// Adds the script of every trait matching name and kind (lower-cased, not
// trimmed) to ScriptEngine, in table order. Kind "Race" keeps the text as
// CurrentNPC.Scripts.RaceCode, "Class" and "Prestige Class" as ClassCode.
// A compile error or a refused file name goes to the caller.
void LoadTraitScript(const QString& name, const QString& kind);

// Loads the template chosen in the template list and runs its "<base>Template"
// procedure; with a non-blank preRaceFlag runs "<base>TemplatePreRace" instead,
// passing over every failure. The number is not read.
void ResolveTemplates(vb::Integer unused, const QString& preRaceFlag);

// CurrentNPC.Scripts.DomainCode := the text of "domains.vbs"; a failure shows
// the "Error DL! " report and keeps the earlier text.
void LoadDomainCode();
