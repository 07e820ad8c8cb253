#pragma once
// The main window's script members ("QXMain", "Me") of the option panel:
// ability adjustment, paragon choice and script questions.
#include "platform/vbscript/host_class.h"

void addOptionPanelMembers(vbs::HostClass& table);
