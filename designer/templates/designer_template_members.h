#pragma once
// The main window's script members for templates, designer options and
// generation: mnuLoadDesigner_Click, PutDesignerOptions, GetDesignerOptions
// and cmdGenerateNPC_Click.
#include "platform/vbscript/host_class.h"

void addDesignerTemplateMembers(vbs::HostClass& table);
