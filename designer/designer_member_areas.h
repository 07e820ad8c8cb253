#pragma once
// The Designer object's members come in areas, each added to the member table
// by a function in a file of its own.
#include "platform/vbscript/host_class.h"

#include <span>

using DesignerMemberArea = void (*)(vbs::HostClass& table);

// Every area, in the order they are added.
std::span<const DesignerMemberArea> designerMemberAreas();
