// NPC members: hit dice, saves, attack bonus and armour class.
#include "scripting/npc_combat.h"
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;

namespace {

using Self = clsSENPC;

Param optionalText(const char* name)
{
    return {name, ParamType::String, vbs::Optional, vb::Variant(QString())};
}

// The optional source, kind and stack flag of the racial bonuses.
std::vector<Param> racialBonusOptions(int sourceFlags)
{
    return {{"Source", ParamType::String, sourceFlags, vb::Variant(QStringLiteral("Racial"))},
            {"Kind", ParamType::String, vbs::OptionalByRef, vb::Variant(QStringLiteral("Script"))},
            {"Stack", ParamType::Boolean, vbs::OptionalByRef, vb::Variant(true)}};
}

void addHitDice(vbs::HostClass& table)
{
    const std::vector<Param> dice = {{"Count", ParamType::Integer}, {"Dice", ParamType::String},
                                     {"Bonus", ParamType::Integer}};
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
    const Param value{"Value", ParamType::Integer};
    std::vector<Param> racialBAB = racialBonusOptions(vbs::Optional);
    racialBAB.insert(racialBAB.begin(), value);
    table.method("RacialBAB", racialBAB, vbs::on<Self>([](Self&, HostArgs& a) {
                     RacialBAB(a.integer(0), a.string(1), a.string(2), a.boolean(3));
                 }));
    table.method("ReplaceBAB", {value, racialBonusOptions(vbs::Optional).front()}, vbs::on<Self>([](Self&, HostArgs& a) {
                     ReplaceBAB(a.integer(0), a.string(1));
                 }));
    table.method("AddBAB", {value, optionalText("Source"), optionalText("Detail")},
                 vbs::on<Self>([](Self&, HostArgs& a) { AddBAB(a.integer(0), a.string(1), a.string(2)); }));
    table.method("AddEpicBAB", {value}, vbs::on<Self>([](Self&, HostArgs& a) { AddEpicBAB(a.integer(0)); }));
}

void addSaves(vbs::HostClass& table)
{
    const Param save{"Save", ParamType::String};
    const Param value{"Value", ParamType::Integer};
    std::vector<Param> racialResist = racialBonusOptions(vbs::OptionalByRef);
    racialResist.insert(racialResist.begin(), {save, value});
    table.method("RacialResist", racialResist, vbs::on<Self>([](Self&, HostArgs& a) {
                     RacialResist(a.string(0), a.integer(1), a.string(2), a.string(3), a.boolean(4));
                 }));
    table.method("ReplaceResist", {{"Source", ParamType::String}, save, value},
                 vbs::on<Self>([](Self&, HostArgs& a) { ReplaceResist(a.string(0), a.string(1), a.integer(2)); }));
    table.method("AddResist", {save, value, optionalText("Source"), optionalText("Detail")},
                 vbs::on<Self>([](Self&, HostArgs& a) {
                     AddResist(a.string(0), a.integer(1), a.string(2), a.string(3));
                 }));
    table.method("AddEpicResist", {save, value},
                 vbs::on<Self>([](Self&, HostArgs& a) { AddEpicResist(a.string(0), a.integer(1)); }));
    table.method("GetAspect", {{"Source", ParamType::String}, {"Target", ParamType::String}},
                 vbs::on<Self>([](Self&, HostArgs& a) { return GetAspect(a.string(0), a.string(1)); }));
}

void addRatingAndArmour(vbs::HostClass& table)
{
    const Param value{"Value", ParamType::Integer};
    const Param delta{"Delta", ParamType::Integer};
    table.method("ModCR", {{"Delta", ParamType::Integer, vbs::ByRef}},
                 vbs::on<Self>([](Self&, HostArgs& a) { ModCR(a.integer(0)); }));
    table.method("NaturalArmorMod", {value, {"Name", ParamType::String}},
                 vbs::on<Self>([](Self&, HostArgs& a) { NaturalArmorMod(a.integer(0), a.string(1)); }));
    table.method("ModifyBaseAC", {delta}, vbs::on<Self>([](Self&, HostArgs& a) { ModifyBaseAC(a.integer(0)); }));
}

} // namespace

void addNpcCombatValues(vbs::HostClass& table)
{
    addHitDice(table);
    addAttackBonus(table);
    addSaves(table);
    addRatingAndArmour(table);
}
