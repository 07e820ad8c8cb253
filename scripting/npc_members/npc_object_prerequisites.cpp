// NPC members: prerequisite checks and comparisons.
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"
#include "scripting/npc_prerequisites.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

using Self = clsSENPC;

void addFeatChecks(vbs::HostClass& table)
{
    table.method("CheckNPCBAB", {integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCBAB(a.integer(0)); }));
    table.method("CheckNPCFeat", {text("Feat")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCFeat(a.string(0)); }));
    table.method("CheckNPCFeatdetail", {text("Feat"), text("Detail")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCFeatdetail(a.string(0), a.string(1)); }));
    table.method("CheckNPCFeatdetailbyList", {text("Feat"), text("List")},
                 vbs::on<Self>(
                     [](Self&, HostArgs& a) { return npc::CheckNPCFeatdetailbyList(a.string(0), a.string(1)); }));
    table.method("CheckNPCFeatCount", {text("List"), integer("Count", vbs::ByRef)},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCFeatCount(a.string(0), a.integer(1)); }));
}

void addSkillChecks(vbs::HostClass& table)
{
    table.method("CheckNPCSkill", {text("Skill"), text("Ranks")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCSkill(a.string(0), a.string(1)); }));
    table.method("CompareActualRank", {text("Skill"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareActualRank(a.string(0), a.integer(1)); }));
    table.method("SkillCountByStat",
                 {text("Stat"), integer("Minimum", vbs::Optional, vb::Integer(0)),
                  {"Total", ParamType::Boolean, vbs::Optional, vb::Variant(false)}},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     return npc::SkillCountByStat(a.string(0), a.integer(1), a.boolean(2));
                 }));
    table.method("UnSkilledRanks", {integer("Ranks"), text("List", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::UnSkilledRanks(a.integer(0), a.string(1)); }));
    // Takes its arguments and does nothing, so the scripts that call it still run.
    table.method("ConditionalSkillModifier", {text("Skill"), integer("Value"), text("Condition", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs&) {}));
}

void addComparisons(vbs::HostClass& table)
{
    table.method("CheckNPCSize", {text("Size")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CheckNPCSize(a.string(0)); }));
    table.method("CompareActualResist", {text("Save"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareActualResist(a.string(0), a.integer(1)); }));
    table.method("CompareRace", {text("List")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareRace(a.string(0)); }));
    table.method("CompareBackground", {text("List")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareBackground(a.string(0)); }));
    table.method("CompareClass", {text("List")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareClass(a.string(0)); }));
    table.method("CompareAlignment", {text("List")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareAlignment(a.string(0)); }));
    table.method("PrimaryStat", {integer("Slot")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::PrimaryStat(a.integer(0)); }));
}

} // namespace

void addNpcPrerequisites(vbs::HostClass& table)
{
    addFeatChecks(table);
    addSkillChecks(table);
    addComparisons(table);
}
