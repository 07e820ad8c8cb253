// NPC members: extra stat-block lines, the format list, expression variables,
// feat information, equipment options and two ability look-ups.
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"
#include "scripting/npc_stat_block_notes.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

namespace {

using Self = clsSENPC;

void addExtraLine(vbs::HostClass& table, const char* name, void (*add)(const QString&))
{
    table.method(name, {text("Text")}, vbs::on<Self>([add](Self&, HostArgs& a) { add(a.string(0)); }));
}

void addExtraLines(vbs::HostClass& table)
{
    addExtraLine(table, "AddSense", npc::AddSense);
    addExtraLine(table, "AddWeakness", npc::AddWeakness);
    addExtraLine(table, "AddLanguage", npc::AddLanguage);
    addExtraLine(table, "AddAura", npc::AddAura);
    addExtraLine(table, "AddAttackOptions", npc::AddAttackOptions);
}

void addFormulaValues(vbs::HostClass& table)
{
    table.method("AddFormat", {text("Key"), text("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddFormat(a.string(0), a.string(1)); }));
    table.method("RemoveFormat", {text("Key")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::RemoveFormat(a.string(0)); }));
    table.method("Add_ExpVar", {text("Name"), text("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::Add_ExpVar(a.string(0), a.string(1)); }));
    table.method("Get_ExpVar", {text("Name")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::Get_ExpVar(a.string(0)); }));
    table.method("Add_Exp", {text("Token"), text("Formula")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::Add_Exp(a.string(0), a.string(1)); }));
}

void addFeatNotes(vbs::HostClass& table)
{
    table.method("AddFeatInfo", {text("Feat"), text("Info")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddFeatInfo(a.string(0), a.string(1)); }));
    table.method("RemoveFeatInfo", {text("Feat")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::RemoveFeatInfo(a.string(0)); }));
    table.method("GetFeatInfo", {text("Feat")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetFeatInfo(a.string(0)); }));
    table.method("AddFeatMarker", {text("Feat"), text("Marker")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddFeatMarker(a.string(0), a.string(1)); }));
}

void addLookups(vbs::HostClass& table)
{
    table.method("EquipmentOption",
                 {text("Name"), {"Option1", ParamType::Boolean}, {"Option2", ParamType::Integer}, text("Option3"),
                  {"Option4", ParamType::Boolean}},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     npc::EquipmentOption(a.string(0), a.boolean(1), a.integer(2), a.string(3), a.boolean(4));
                 }));
    table.method("GetSQArg", {text("Quality")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetSQArg(a.string(0)); }));
    table.method("ListSLAbyMod", {{"Mod", ParamType::String, vbs::Optional, vb::Variant(QString())}},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::ListSLAbyMod(a.string(0)); }));
}

} // namespace

void addNpcStatBlockNotes(vbs::HostClass& table)
{
    addExtraLines(table);
    addFormulaValues(table);
    addFeatNotes(table);
    addLookups(table);
}
