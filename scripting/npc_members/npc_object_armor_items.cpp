// NPC members: armour-class entries and arcane spell failure.
#include "scripting/npc_armor_items.h"
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

namespace {

using Self = clsSENPC;

Param key()
{
    return {"Key", ParamType::String, vbs::Optional, vb::Variant(QStringLiteral("None"))};
}

void addEntries(vbs::HostClass& table)
{
    table.method("AddArmor", {text("Name"), text("ArmorType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddArmor(a.string(0), a.string(1)); }));
    table.method("HasArmor", {text("Name")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::HasArmor(a.string(0)); }));
    table.method("HasArmorbyType", {text("ArmorType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::HasArmorbyType(a.string(0)); }));
    table.method("IsEquip_Armor", {}, vbs::on<Self>([](Self&, HostArgs&) { return npc::IsEquip_Armor(); }));
    table.method("IsEquip_Shield", {}, vbs::on<Self>([](Self&, HostArgs&) { return npc::IsEquip_Shield(); }));
}

void addFields(vbs::HostClass& table)
{
    table.method("GetArmorMod", {text("Name"), key()},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetArmorMod(a.string(0), a.string(1)); }));
    table.method("GetArmorModbyType", {text("ArmorType"), key()},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetArmorModbyType(a.string(0), a.string(1)); }));
    table.method("GetArmorbyMod", {text("ArmorType")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return npc::GetArmorbyMod(a.string(0)); }));
    const std::vector<Param> byName = {text("Name"), text("Key"), text("Value")};
    table.method("ModArmor", byName,
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ModArmor(a.string(0), a.string(1), a.string(2)); }));
    table.method("GetArmorMod2", byName,
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ModArmor(a.string(0), a.string(1), a.string(2)); }));
    table.method("ModArmorbyType", {text("ArmorType"), text("Key"), text("Value")},
                 vbs::on<Self>(
                     [](Self&, HostArgs& a) { npc::ModArmorbyType(a.string(0), a.string(1), a.string(2)); }));
    table.method("ModifyDefaultAC", {text("ArmorType"), {"Value", ParamType::Integer}},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ModifyDefaultAC(a.string(0), a.integer(1)); }));
}

void addModifiers(vbs::HostClass& table)
{
    table.method("ACModifier",
                 {text("ArmorType", vbs::ByRef), {"Value", ParamType::Integer, vbs::ByRef}, text("Name", vbs::ByRef),
                  text("Text", vbs::ByRef), text("Mode")},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     npc::ACModifier(a.string(0), a.integer(1), a.string(2), a.string(3), a.string(4));
                 }));
    table.method("GetASF", {}, vbs::on<Self>([](Self&, HostArgs&) { return npc::GetASF(); }));
    table.method("AddASF", {{"Value", ParamType::Integer}},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::AddASF(a.integer(0)); }));
}

} // namespace

void addNpcArmorItems(vbs::HostClass& table)
{
    addEntries(table);
    addFields(table);
    addModifiers(table);
}
