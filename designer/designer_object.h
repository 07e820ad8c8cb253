#pragma once
// The Designer object ("Designer", clsSEDesigner): generation preferences and
// rule services for scripts, a facade over the shared state. Its member table
// is assembled from the member areas listed in designer_member_areas.cpp.
#include "platform/vb/object.h"
#include "platform/vbscript/host_class.h"

class clsSEDesigner : public vbs::HostObject {
public:
    clsSEDesigner();
};

// The member table of clsSEDesigner.
const vbs::HostClass& designerClass();

// The single Designer object, created on first use and kept until the program ends.
clsSEDesigner& Designer();
// The same object as a reference for Engine::addObject.
vb::ObjectRef DesignerRef();
