#pragma once
// The Designer's dice roll and include script for rule scripts.
#include "platform/vbscript/host_class.h"

// RandomDice(dice): the total of the lower-cased dice text.
// SclInclude(ByRef fileName): see SclInclude in designer/scl_include.h.
void addRuleServiceMembers(vbs::HostClass& table);
