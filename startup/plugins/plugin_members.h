#pragma once
// The main window's members for components and scripts: GetDesignerPath,
// InitPlugInMode and ExitPlugInMode.
#include "platform/vbscript/host_class.h"

void addPluginMembers(vbs::HostClass& table);
