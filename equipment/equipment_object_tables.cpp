#include "core/files/files.h"
#include "equipment/equipment_member_areas.h"
#include "equipment/equipment_object.h"
#include "equipment/equipment_script_engine.h"
#include "equipment/equipment_tables.h"
#include "equipment/rules_folder_files.h"

using vbs::HostArgs;
using vbs::HostClass;
using vbs::ParamType;

namespace {

using Self = clsSEEquipment;

void addProperties(HostClass& table)
{
    table.let("ArmorType", {{"Value", ParamType::Integer}},
              vbs::on<Self>([](Self& e, HostArgs& a) { e.ArmorType = a.integer(0); }));
    table.get("ArmorType", vbs::on<Self>([](Self& e, HostArgs&) { return e.ArmorType; }));
    table.let("AlterName", {{"Value", ParamType::String}},
              vbs::on<Self>([](Self& e, HostArgs& a) { e.AlterName = a.string(0); }));
    table.get("AlterName", vbs::on<Self>([](Self& e, HostArgs&) { return e.AlterName; }));
    table.let("PassCount", {{"Value", ParamType::Double}},
              vbs::on<Self>([](Self& e, HostArgs& a) { e.PassCount = a.dbl(0); }));
    table.get("PassCount", vbs::on<Self>([](Self& e, HostArgs&) { return e.PassCount; }));
    table.let("ReloadData", {{"Value", ParamType::Boolean}},
              vbs::on<Self>([](Self& e, HostArgs& a) { e.ReloadData = a.boolean(0); }));
    table.get("ReloadData", vbs::on<Self>([](Self& e, HostArgs&) { return e.ReloadData; }));
}

} // namespace

void addEquipmentTableMembers(HostClass& table)
{
    addProperties(table);
    table.method("InitLoad", {}, vbs::on<Self>([](Self& e, HostArgs&) { e.InitLoad(); }));
    for (const char* name : {"ArmorCheck", "SkillCheck", "ClassCheck", "FeatCheck", "StatMod", "ResistMod", "SkillMod"})
        table.method(name, {}, vbs::on<Self>([](Self&, HostArgs&) { return false; }));
    table.method("LoadItems", {{"FileName", ParamType::String}},
                 vbs::on<Self>([](Self& e, HostArgs& a) { LoadEquipmentItems(a.string(0), e.ReloadData); }));
    table.method("NewEquipment",
                 {{"Name", ParamType::String}, {"Procedure", ParamType::String}, {"SlotKey", ParamType::String},
                  {"Cost", ParamType::Double}, {"Text", ParamType::String}},
                 vbs::on<Self>([](Self& e, HostArgs& a) {
                     NewEquipment({a.string(0), a.string(1), a.string(2), a.dbl(3), a.string(4)}, e.ReloadData);
                 }));
    table.method("Include", {{"FileName", ParamType::String}}, vbs::on<Self>([](Self&, HostArgs& a) {
                     const EquipmentEngineHandle engine = EquipmentScriptEngine();
                     engine->addCode(ReadWholeFile(ScriptRuleFile(a.string(0))), a.string(0));
                 }));
}
