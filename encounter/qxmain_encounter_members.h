#pragma once
// The main window's member GetSEED: the encounter object "ED", created on first use.
#include "platform/vbscript/host_class.h"

void addEncounterMembers(vbs::HostClass& table);
