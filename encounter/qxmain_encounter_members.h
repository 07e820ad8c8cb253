#pragma once
// The main window's encounter members for scripts: GetSEED, the encounter
// object "ED" created on first use, SyncED, which fills the encounter tab, and
// ED_ASO, which shows an entry's script questions.
#include "platform/vbscript/host_class.h"

void addEncounterMembers(vbs::HostClass& table);
