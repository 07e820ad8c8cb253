// NPC members: hit dice, saves, attack bonus and armour class.
#include "scripting/npc_combat.h"
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

using Self = clsSENPC;

const QString Racial = QStringLiteral("Racial");
const QString Script = QStringLiteral("Script");

Param stackFlag()
{
    return {"Stack", ParamType::Boolean, vbs::OptionalByRef, vb::Variant(true)};
}

void addHitDice(vbs::HostClass& table)
{
    const std::vector<Param> dice = {integer("Count"), text("Dice"), integer("Bonus")};
    table.method("RacialHD", dice, vbs::on<Self>([](Self& npc, HostArgs& a) {
                     RacialHD(a.integer(0), a.string(1), a.integer(2), npc.RacialHitDice);
                 }));
    table.method("ModRacialHD", dice, vbs::on<Self>([](Self& npc, HostArgs& a) {
                     ModRacialHD(a.integer(0), a.string(1), a.integer(2), npc.RacialHitDice);
                 }));
    table.method("TotalRacialHD", {}, vbs::on<Self>([](Self&, HostArgs&) { return TotalRacialHD(); }));
}

void addAttackBonus(vbs::HostClass& table)
{
    table.method("RacialBAB",
                 {integer("Value"), text("Source", vbs::Optional, Racial), text("Kind", vbs::OptionalByRef, Script),
                  stackFlag()},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     RacialBAB(a.integer(0), a.string(1), a.string(2), a.boolean(3));
                 }));
    table.method("ReplaceBAB", {integer("Value"), text("Source", vbs::Optional, Racial)},
                 vbs::on<Self>([](Self&, HostArgs& a) { ReplaceBAB(a.integer(0), a.string(1)); }));
    table.method("AddBAB", {integer("Value"), text("Source", vbs::Optional, QString()), text("Detail", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs& a) { AddBAB(a.integer(0), a.string(1), a.string(2)); }));
    table.method("AddEpicBAB", {integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { AddEpicBAB(a.integer(0)); }));
}

void addSaves(vbs::HostClass& table)
{
    table.method("RacialResist",
                 {text("Save"), integer("Value"), text("Source", vbs::OptionalByRef, Racial),
                  text("Kind", vbs::OptionalByRef, Script), stackFlag()},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     RacialResist(a.string(0), a.integer(1), a.string(2), a.string(3), a.boolean(4));
                 }));
    table.method("ReplaceResist", {text("Source"), text("Save"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { ReplaceResist(a.string(0), a.string(1), a.integer(2)); }));
    table.method("AddResist",
                 {text("Save"), integer("Value"), text("Source", vbs::Optional, QString()), text("Detail", vbs::Optional, QString())},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     AddResist(a.string(0), a.integer(1), a.string(2), a.string(3));
                 }));
    table.method("AddEpicResist", {text("Save"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { AddEpicResist(a.string(0), a.integer(1)); }));
    table.method("GetAspect", {text("Source"), text("Target")},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetAspect(a.string(0), a.string(1)); }));
}

void addRatingAndArmour(vbs::HostClass& table)
{
    table.method("ModCR", {integer("Delta", vbs::ByRef)},
                 vbs::on<Self>([](Self&, HostArgs& a) { ModCR(a.integer(0)); }));
    table.method("NaturalArmorMod", {integer("Value"), text("Name")},
                 vbs::on<Self>([](Self&, HostArgs& a) { NaturalArmorMod(a.integer(0), a.string(1)); }));
    table.method("ModifyBaseAC", {integer("Delta")},
                 vbs::on<Self>([](Self&, HostArgs& a) { ModifyBaseAC(a.integer(0)); }));
}

} // namespace

void addNpcCombatValues(vbs::HostClass& table)
{
    addHitDice(table);
    addAttackBonus(table);
    addSaves(table);
    addRatingAndArmour(table);
}
