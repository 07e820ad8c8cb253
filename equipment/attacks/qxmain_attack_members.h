#pragma once
// The main window's script members ("QXMain", "Me") of the attack lines and
// the equipment engine.
#include "platform/vb/object.h"
#include "platform/vbscript/host_class.h"

void addAttackAndEquipmentMembers(vbs::HostClass& table);
