// NPC members: class, level and ability queries.
#include "core/files/files.h"
#include "core/files/paths.h"
#include "scripting/class_query_controls.h"
#include "scripting/npc_classes.h"
#include "scripting/npc_member_areas.h"
#include "scripting/script_engine.h"

#include <QFileInfo>

using vbs::HostArgs;
using vbs::ParamType;

namespace {

// Adds a rule script of the rules folder to the rule-script engine; the
// caller's variable receives the full path. A name leaving the rules folder
// is refused; a missing file adds nothing.
void includeClass(vb::Variant& fileName)
{
    const QString path = paths::confined(paths::rulesFolder(), fileName.toString());
    fileName = vb::Variant(path);
    ScriptEngine().addCode(ReadWholeFile(path), QFileInfo(path).fileName());
}

} // namespace

void addNpcClassQueries(vbs::HostClass& table)
{
    const vbs::Param refAbility{"Ability", ParamType::String, vbs::ByRef};

    table.method("IsClass", {{"ClassName", ParamType::String, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::IsClass(a.string(0), NoClassTicked())); });
    table.method("HasClass", {{"List", ParamType::String, vbs::ByRef}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::HasClass(a.string(0), NoClassTicked()));
    });
    table.method("GetClassName", {{"Slot", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetClassName(a.integer(0))); });
    table.method("InitLoad", {}, [](vb::Object&, HostArgs&) { return vb::Variant(); });
    table.method("IsArcane", {}, [](vb::Object&, HostArgs&) { return vb::Variant(npc::IsArcane()); });
    table.get("Class1", [](vb::Object&, HostArgs&) { return vb::Variant(FirstClassText()); });
    table.get("CombinedLevel", [](vb::Object&, HostArgs&) { return vb::Variant(npc::CombinedLevel()); });
    table.method("ForceStat", {refAbility, {"Score", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     npc::ForceStat(a.string(0), a.integer(1));
                     return vb::Variant();
                 });
    table.method("StatModifier", {refAbility, {"Delta", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     npc::StatModifier(a.string(0), a.integer(1));
                     return vb::Variant();
                 });
    table.method("GetStat", {refAbility},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetStat(a.string(0))); });
    table.method("GetStatBonus", {refAbility},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetStatBonus(a.string(0))); });
    table.method("IncludeClass", {{"FileName", ParamType::Variant, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     includeClass(a[0]);
                     return vb::Variant();
                 });
}
