#pragma once
// The main window's spell-engine members "RT_SpellGenEngine", "SpellGenEngine"
// and "CanCastLevel" ("QXMain", "Me").
#include "platform/vbscript/host_class.h"

void addSpellEngineMembers(vbs::HostClass& table);
