#pragma once
// The main window's encounter members for scripts: GetSEED, the encounter
// object "ED" created on first use, and SyncED, which fills the encounter tab.
#include "platform/vbscript/host_class.h"

void addEncounterMembers(vbs::HostClass& table);
