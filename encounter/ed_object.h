#pragma once
// The encounter object ("ED", clsSEED): an encounter's parameters, the
// Designer's generation services, the report file below "StatBlocks",
// encounter resolution and the shared text-data store EDTDS.
#include "encounter/ed_store.h"
#include "platform/vb/object.h"
#include "platform/vb/vb_rules.h"
#include "platform/vbscript/host_class.h"

#include <QString>

class clsSEED : public vbs::HostObject {
public:
    clsSEED();

    QString EncounterName;
    QString Environment;
    QString Condition;
    QString Action;
    vb::Integer ECL = 0;
    vb::Integer EncounterSize = 0;
    QString EncounterCR;
};

// The member table, in slot order.
const vbs::HostClass& edClass();

// The shared ED object, created on first use.
vb::ObjectRef EDRef();
