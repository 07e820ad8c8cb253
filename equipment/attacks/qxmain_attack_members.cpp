/*
 * Exposes the attack-line helpers and the equipment engine as methods of a script host class. Each
 * entry gives the method's name and parameter list, plus a lambda that reads the arguments by
 * position from HostArgs, calls the C++ function and wraps its result in a Variant.
 */
#include "equipment/attacks/qxmain_attack_members.h"

#include "equipment/attacks/attack_lines.h"
#include "equipment/engine/equipment_engine.h"
#include "equipment/engine/shield_armor_steps.h"
#include "startup/main_window/qxmain_script_object.h"

using vbs::HostArgs;
using vbs::ParamType;

void addAttackAndEquipmentMembers(vbs::HostClass& table)
{
    table.method("WpnAttackStr",
                 {{"WeaponIndex", ParamType::Integer}, {"CreatureIndex", ParamType::Integer},
                  {"Mode", ParamType::String}, {"Hand", ParamType::String}, {"FormatIndex", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(WpnAttackStr(a.integer(0), a.integer(1), a.string(2), a.string(3), a.integer(4)));
                 });
    table.method("BuildString",
                 {{"Prefix", ParamType::String}, {"Value", ParamType::String}, {"Kind", ParamType::String, vbs::ByRef},
                  {"Separator", ParamType::String, vbs::ByRef}, {"WeaponIndex", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     // Kind is passed by reference because BuildString may turn "wpn" into "mwk"
                     // or "magic"; writing the local back into argument 2 lets the calling script
                     // see that change.
                     QString kind = a.string(2);
                     const QString result = BuildString(a.string(0), a.string(1), kind, a.string(3), a.integer(4));
                     a[2] = vb::Variant(kind);
                     return vb::Variant(result);
                 });
    table.method("GetAttackMod", {{"Name", ParamType::String}, {"FormatIndex", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(GetAttackMod(a.string(0), a.integer(1))); });
    table.method("TwoWeaponBAB", {{"Hand", ParamType::String}, {"BAB", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(TwoWeaponBAB(a.string(0), a.integer(1))); });
    table.method("EquipmentLoader", {}, [](vb::Object&, HostArgs&) { return vb::Variant(); });
    table.method("ShieldPackage", {}, [](vb::Object&, HostArgs&) { return vb::Variant(ShieldPackage()); });
    // The engine is handed the main window's object, which setUp registers as "Me" in the fresh
    // equipment script engine; the method itself answers an empty Variant.
    table.method("EquipmentEngine", {{"SkipPurchases", ParamType::Integer, vbs::ByRef}}, [](vb::Object&, HostArgs& a) {
        EquipmentEngine(QXMainRef(), a.integer(0));
        return vb::Variant();
    });
}
