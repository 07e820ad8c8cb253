// NPC members: the character's spells, spell templates and domains.
#include "scripting/npc/npc_spells.h"
#include "scripting/npc_member_areas.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;


void addNpcSpells(vbs::HostClass& table)
{
    table.method("AddSpell", {integer("Slot"), text("Spell"), {"Level", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        npc::AddSpell(a.integer(0), a.string(1), a.integer(2));
        return vb::Variant();
    });
    table.method("CheckNPCSpell", {text("Spell")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::CheckNPCSpell(a.string(0))); });
    table.method("GetRandomSpell", {{"ClassName", ParamType::String}, {"Descriptor", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetRandomSpell(a.string(0), a.string(1))); });
    table.method("SpellStats",
                 {{"Descriptor", ParamType::String}, {"Count", ParamType::Integer}, {"Level", ParamType::Integer},
                  {"CasterType", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(npc::SpellStats(a.string(0), a.integer(1), a.integer(2), a.string(3)));
                 });
    table.method("DomainSpells", {integer("Slot"), {"List", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        npc::DomainSpells(a.integer(0), a.string(1));
        return vb::Variant();
    });
    table.method("SpellExtension", {{"Text", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        npc::SpellExtension(a.string(0));
        return vb::Variant();
    });
    table.method("AddSpellTemplate", {text("Name")}, [](vb::Object&, HostArgs& a) {
        npc::AddSpellTemplate(a.string(0));
        return vb::Variant();
    });
    table.method("HasSpellTemplate", {text("Name")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::HasSpellTemplate(a.string(0))); });
    table.method("GetDomains", {text("Slot")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(npc::GetDomains(a.string(0))); });
    table.method("HasDomain", {text("Slot"), {"Domain", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(npc::HasDomain(a.string(0), a.string(1)));
    });
}
