// NPC members: class and caster levels.
#include "scripting/npc/npc_caster_levels.h"
#include "scripting/npc_member_areas.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;


void addNpcCasterLevels(vbs::HostClass& table)
{
    table.method("ClassLevel", {text("ClassName")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::ClassLevel(a.string(0))); });
    table.method("GetClassLevel", {text("ClassName")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetClassLevel(a.string(0))); });
    table.method("GetCasterLevel", {text("ClassName")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetCasterLevel(a.string(0))); });
    table.method("WorkingCasterLevel", {integer("Slot")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::WorkingCasterLevel(a.integer(0))); });
    table.method("GetEffectiveLevel", {integer("Slot")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetEffectiveLevel(a.integer(0))); });
    table.method("CasterLevelMod", {integer("Slot"), {"Factor", ParamType::Double}}, [](vb::Object&, HostArgs& a) {
        npc::CasterLevelMod(a.integer(0), a.dbl(1));
        return vb::Variant();
    });
    table.method("AlterCasterLevel",
                 {{"Descriptor", ParamType::String}, {"Tags", ParamType::String}, {"Bonus", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     npc::AlterCasterLevel(a.string(0), a.string(1), a.integer(2));
                     return vb::Variant();
                 });
    table.method("GetEffectiveCaster", {text("ClassName"), text("Kind")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::GetEffectiveCaster(a.string(0), a.string(1)));
    });
    table.method("GetMaxSpellLevelEC", {integer("Slot"), text("Kind")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::GetMaxSpellLevelEC(a.integer(0), a.string(1)));
    });
    table.method("CasterIndex", {{"CasterType", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::CasterIndex(a.string(0))); });
}
