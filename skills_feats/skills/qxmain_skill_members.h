#pragma once
// The skill engine's members of the main window's script object.
#include "platform/vbscript/host_class.h"

void addSkillEngineMembers(vbs::HostClass& table);
