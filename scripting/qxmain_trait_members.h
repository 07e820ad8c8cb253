#pragma once
// The main window's script members ("QXMain", "Me") for the trait catalogue and
// trait scripts; the window adds them to its member table.
#include "platform/vbscript/host_class.h"

void addTraitScriptMembers(vbs::HostClass& table);
