#pragma once
// An engine holding "Equipment" and a "QXMain" with the weapon-list members,
// as the equipment scripts see them.
#include "equipment/equipment_object.h"
#include "equipment/qxmain_weapon_members.h"
#include "platform/vbscript/engine.h"

inline vb::ObjectRef weaponListWindow()
{
    static const vbs::HostClass table = [] {
        vbs::HostClass t(QStringLiteral("QXMain"));
        addWeaponListMembers(t);
        return t;
    }();
    return vb::ObjectRef(new vbs::HostObject(table));
}

class EquipmentScripts {
public:
    EquipmentScripts()
    {
        engine.addObject(QStringLiteral("Equipment"), EquipmentRef());
        engine.addObject(QStringLiteral("QXMain"), weaponListWindow());
    }
    vb::Variant eval(const QString& expression) { return engine.eval(expression); }
    void run(const QString& statement) { engine.executeStatement(statement); }

    vbs::Engine engine;
};
