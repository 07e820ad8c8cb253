// NPC members: race identity, templates, natural weapons and skills.
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"
#include "scripting/npc_race_skills.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

namespace {

using Self = clsSENPC;

void addRaceIdentity(vbs::HostClass& table)
{
    table.method("TemplateName", {text("Name", vbs::ByRef), text("RaceType", vbs::ByRef)},
                 vbs::on<Self>([](Self&, HostArgs& a) { TemplateName(a.string(0), a.string(1)); }));
    table.method("SetRaceType", {text("RaceType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { SetRaceType(a.string(0)); }));
    table.method("CompareRaceType", {text("List")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return CompareRaceType(a.string(0)); }));
    table.method("RacialName", {text("Name"), text("NameType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { RacialName(a.string(0), a.string(1)); }));
}

void addWeapons(vbs::HostClass& table)
{
    table.method("WeaponFamiliarity", {text("Weapon", vbs::ByRef)},
                 vbs::on<Self>([](Self&, HostArgs& a) { WeaponFamiliarity(a.string(0)); }));
    table.method("NewWeaponType",
                 {text("Name"), text("WeaponKind"), text("Text3"), text("Text4", vbs::Optional, QString()),
                  text("AttackSlot", vbs::Optional, QString()), text("Damage", vbs::Optional, QString()),
                  {"Flag", ParamType::Integer, vbs::Optional, vb::Variant(vb::Integer(0))}},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     NewWeaponType(a.string(0), a.string(1), a.string(2), a.string(3), a.string(4), a.string(5),
                                   a.integer(6));
                 }));
    table.method("AttackFlavor", {text("Weapon"), text("Flavor")},
                 vbs::on<Self>([](Self&, HostArgs& a) { AttackFlavor(a.string(0), a.string(1)); }));
    table.method("WeaponMaxAttacks",
                 {text("Name"), text("WeaponKind"), text("AttackSlot"), {"MaxAttacks", ParamType::Integer}},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     WeaponMaxAttacks(a.string(0), a.string(1), a.string(2), a.integer(3));
                 }));
}

void addSkills(vbs::HostClass& table)
{
    table.method("RacialSkillSelection", {text("Detail", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs& a) { RacialSkillSelection(a.string(0)); }));
    table.method("GetSkillRanks", {text("Skill")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetSkillRanks(a.string(0)); }));
    table.method("GetSkill", {text("Kind"), {"Count", ParamType::Integer}, text("Exclude", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetSkill(a.string(0), a.integer(1), a.string(2)); }));
}

} // namespace

void addNpcRaceIdentity(vbs::HostClass& table)
{
    addRaceIdentity(table);
    addWeapons(table);
    addSkills(table);
}
