#pragma once
// The plug-in commands and the plug-in mode flag.
#include "core/generic_records.h"
#include "platform/vb/object.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>
#include <vector>

// One row per plug-in command: Name the menu caption, NamePart2 the file name
// as listed in "Builders", Text3 the base name (the file name up to its first
// "."). Reset by the load sequence to one row with an empty caption.
extern std::vector<StringTriple> PluginTable;

// 1 while a component has declared plug-in mode, else 0.
extern vb::Integer PlugInMode;

// The folder components are loaded from; the install folder until set. The
// program sets its own folder, so components never come from the per-user
// data folder.
QString componentHome();
void setComponentHome(const QString& folder);

// What plug-in code needs of later subsystems, filled at start.
struct PluginNeighbours {
    std::function<vb::ObjectRef()> ED; // the encounter object, created on first use
};
PluginNeighbours& pluginNeighbours();
