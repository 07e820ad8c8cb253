#pragma once
// The script object "Equipment" (clsSEEquipment). It keeps no state of its
// own: its members work on the shared aspect list and the character.
#include "platform/vb/object.h"
#include "platform/vbscript/host_class.h"

class clsSEEquipment : public vbs::HostObject {
public:
    clsSEEquipment();
};

const vbs::HostClass& equipmentClass();

// The single Equipment object, created on first use, as a reference for
// Engine::addObject.
vb::ObjectRef EquipmentRef();
