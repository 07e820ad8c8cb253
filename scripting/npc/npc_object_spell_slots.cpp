// NPC members: spell counts per spell level of a class slot.
#include "scripting/npc/npc_spell_slots.h"
#include "scripting/npc_member_areas.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

vb::Variant none()
{
    return {};
}

} // namespace

void addNpcSpellSlots(vbs::HostClass& table)
{
    table.method("LoadSpellsKnown", {text("List"), integer("Slot"), {"ReferenceSlot", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        npc::LoadSpellsKnown(a.string(0), a.integer(1), a.integer(2));
        return none();
    });
    table.method("LoadSpellsCast", {text("List"), integer("Slot"), {"Types", ParamType::String}, {"ReferenceSlot", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     npc::LoadSpellsCast(a.string(0), a.integer(1), a.string(2), a.integer(3));
                     return none();
                 });
    table.method("LoadSpellsDomain", {text("List"), integer("Slot")}, [](vb::Object&, HostArgs& a) {
        npc::LoadSpellsDomain(a.string(0), a.integer(1));
        return none();
    });
    table.method("AddSpellType", {integer("Slot"), integer("Level"), {"Types", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        npc::AddSpellType(a.integer(0), a.integer(1), a.string(2));
        return none();
    });
    table.method("ModSpellSlot", {integer("Slot"), integer("Level"), {"Amount", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        npc::ModSpellSlot(a.integer(0), a.integer(1), a.integer(2));
        return none();
    });
    table.method("HighestSpellLevel", {integer("Slot"), integer("Level")}, [](vb::Object&, HostArgs& a) {
        npc::HighestSpellLevel(a.integer(0), a.integer(1));
        return none();
    });
    table.method("GetHighestSpellLevel", {{"Selector", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::GetHighestSpellLevel(a.string(0)));
    });
    table.method("CompareSpellLevel", {integer("Level"), {"CasterType", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::CompareSpellLevel(a.integer(0), a.string(1)));
    });
    table.method("NoSpellGeneration", {integer("Slot"), {"Flag", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        npc::NoSpellGeneration(a.integer(0), a.integer(1));
        return none();
    });
}
