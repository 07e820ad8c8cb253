#pragma once
// The Designer's script members for loading the trait catalogue and reading
// its tags; the Designer object adds them to its member table.
#include "platform/vbscript/host_class.h"

void addTraitCatalogueMembers(vbs::HostClass& table);
