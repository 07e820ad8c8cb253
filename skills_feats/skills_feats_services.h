#pragma once
// Puts the feat engine, the background packages and the "QXMain" member
// DoClassBonus where the Designer, the NPC object, the skill members and the
// main window's load sequence reach them.
#include "platform/vbscript/host_class.h"

void installSkillsFeatsServices();
void addFeatMembers(vbs::HostClass& table);
