#pragma once
// The main window's script members ("QXMain", "Me") for modifier texts, class
// short names, alignment texts, the stat-block pre-pass and the line builders.
#include "platform/vbscript/host_class.h"

void addStatBlockLineMembers(vbs::HostClass& table);
