// NPC members: the character's weapons and natural attack damage.
#include "equipment/natural_attack_damage.h"
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"
#include "scripting/npc_weapons.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

namespace {

using Self = clsSENPC;

void addWeaponList(vbs::HostClass& table)
{
    table.method("AddWeapon", {text("Name"), text("Damage"), text("WeaponType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddWeapon(a.string(0), a.string(1), a.string(2)); }));
    table.method("ModWeapon", {text("Name"), text("Key"), text("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ModWeapon(a.string(0), a.string(1), a.string(2)); }));
    table.method("ModWeaponbyType", {text("Tag"), text("Key"), text("Value")},
                 vbs::on<Self>(
                     [](Self&, HostArgs& a) { npc::ModWeaponbyType(a.string(0), a.string(1), a.string(2)); }));
    table.method("GetWeaponMod", {text("Name"), text("Key")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetWeaponMod(a.string(0), a.string(1)); }));
    table.method("GetWeaponType", {{"WeaponType", ParamType::Integer}},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetWeaponType(a.integer(0)); }));
    table.method("HasWeapon", {text("Name")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::HasWeapon(a.string(0)); }));
    table.method("ExtendWeapon", {text("Name")}, vbs::on<Self>([](Self&, HostArgs&) {}));
}

void addArming(vbs::HostClass& table)
{
    table.method("ArmWeapon", {text("Name")}, vbs::on<Self>([](Self&, HostArgs& a) { npc::ArmWeapon(a.string(0)); }));
    table.method("ArmNPC", {text("Kinds"), text("Code")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ArmNPC(a.string(0), a.string(1)); }));
    table.method("DefaultWeaponType", {text("WeaponType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::DefaultWeaponType(a.string(0)); }));
}

void addDice(vbs::HostClass& table)
{
    table.method("CompareDice", {text("Dice1"), text("Dice2")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::CompareDice(a.string(0), a.string(1)); }));
    table.method("GetClawDamage", {text("Size")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetClaw(a.string(0)); }));
    table.method("GetBiteDamage", {text("Size")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetBite(a.string(0)); }));
}

} // namespace

void addNpcWeapons(vbs::HostClass& table)
{
    addWeaponList(table);
    addArming(table);
    addDice(table);
}
