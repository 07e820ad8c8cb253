// NPC members: single values of the character, their overrides and the
// challenge rating.
#include "core/npc_record.h"
#include "scripting/npc_character_values.h"
#include "scripting/npc_member_areas.h"
#include "scripting/npc_object.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

using Self = clsSENPC;

void addReader(vbs::HostClass& table, const char* name, const QString& field)
{
    table.method(name, {}, vbs::on<Self>([&field](Self&, HostArgs&) { return field; }));
}

void addSetter(vbs::HostClass& table, const char* name, QString& field)
{
    table.method(name, {text("Value")}, vbs::on<Self>([&field](Self&, HostArgs& a) { field = a.string(0); }));
}

void addTexts(vbs::HostClass& table)
{
    addReader(table, "GetSize", CurrentNPC.RaceSize);
    addReader(table, "GetBackground", CurrentNPC.BackGroundProfession);
    addReader(table, "GetDiety", CurrentNPC.Deity);
    addSetter(table, "SetDiety", CurrentNPC.Deity);
    addReader(table, "GetReach", CurrentNPC.Reach);
    addReader(table, "GetSpace", CurrentNPC.Space);
    addSetter(table, "ReachExtended", CurrentNPC.ReachExtended);
    table.method("SetRacialQualifier", {text("Text")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::SetRacialQualifier(a.string(0)); }));
    addReader(table, "GetRacialQualifier", CurrentNPC.TemplateInfo.RacialQualifier);
    table.method("NPCWealth", {text("Value")}, vbs::on<Self>([](Self&, HostArgs& a) { npc::NPCWealth(a.string(0)); }));
    table.method("LanguagesKnownCount", {}, vbs::on<Self>([](Self&, HostArgs&) { return vb::Integer(0); }));
}

void addCombatValues(vbs::HostClass& table)
{
    table.method("BonusHitPoints", {integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::BonusHitPoints(a.integer(0)); }));
    table.method("BonusBAB", {integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::BonusBAB(a.integer(0)); }));
    table.method("GetBAB", {}, vbs::on<Self>([](Self&, HostArgs&) { return npc::GetBAB(); }));
    table.method("ForceBAB", {integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { CurrentNPC.BAB = a.integer(0); }));
    table.method("ForceResist", {text("Save"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ForceResist(a.string(0), a.integer(1)); }));
    table.method("ModInit", {integer("Value"), text("Text"), text("Mode")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::ModInit(a.integer(0), a.string(1), a.string(2)); }));
}

void addChallengeRating(vbs::HostClass& table)
{
    addSetter(table, "ForceCR", CurrentNPC.ForcedCR);
    table.method("GetCR", {}, vbs::on<Self>([](Self&, HostArgs&) { return npc::GetCR(); }));
    table.method("Bonus_Late", {text("What"), integer("Value")},
                 vbs::on<Self>([](Self&, HostArgs& a) { npc::Bonus_Late(a.string(0), a.integer(1)); }));
}

} // namespace

void addNpcCharacterValues(vbs::HostClass& table)
{
    addTexts(table);
    addCombatValues(table);
    addChallengeRating(table);
}
