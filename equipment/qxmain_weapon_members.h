#pragma once
// The main window's script members ("QXMain", "Me") that keep the character's
// weapon list; the window adds them to its member table.
#include "platform/vbscript/host_class.h"

void addWeaponListMembers(vbs::HostClass& table);
