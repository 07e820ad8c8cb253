#pragma once
// The debug window's console: a typed command dumps one internal list of the
// current character or of the rule tables, one text per line.
#include "core/class_slot.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The lines a command writes: trimmed and lower-cased it must equal one of
// "skills", "acp", "wpn", "feats fighter", "feats fighterbonus", "feats rogue",
// "feats sorcerer", "spells sorcerer", "featlist", "ssl", "spells", "ac", "eq";
// any other text writes nothing.
QStringList DebugConsoleLines(const QString& command);

// The name of the last feat table entry whose name equals featId (any case); "" when none.
QString GetFeatName(const QString& featId);

// The spell work list of the spell engine, read by "spells sorcerer"; filled
// by the spell engine at start.
std::function<const std::vector<SpellListEntry>&()>& SpellWorkListSource();
