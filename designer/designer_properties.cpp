#include "designer/designer_properties.h"

#include "core/npc_record.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/main_window_bridges.h"
#include "equipment/equipment_neighbours.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

using Self = clsSEDesigner;

void numberField(vbs::HostClass& table, const char* name, vb::Integer Self::*field)
{
    table.let(name, {{"Value", ParamType::Integer}}, vbs::on<Self>([field](Self& d, HostArgs& a) {
                  d.*field = a.integer(0);
              }));
    table.get(name, vbs::on<Self>([field](Self& d, HostArgs&) { return d.*field; }));
}

void flagField(vbs::HostClass& table, const char* name, vb::Integer Self::*field)
{
    table.let(name, {{"Value", ParamType::Boolean}}, vbs::on<Self>([field](Self& d, HostArgs& a) {
                  d.*field = vb::flag(a.boolean(0));
              }));
    table.get(name, vbs::on<Self>([field](Self& d, HostArgs&) { return d.*field != vb::False; }));
}

void textField(vbs::HostClass& table, const char* name, QString Self::*field)
{
    table.let(name, {{"Value", ParamType::String}}, vbs::on<Self>([field](Self& d, HostArgs& a) {
                  d.*field = a.string(0);
              }));
    table.get(name, vbs::on<Self>([field](Self& d, HostArgs&) { return d.*field; }));
}

// A text kept in the shared state.
void sharedText(vbs::HostClass& table, const char* name, QString& (*field)())
{
    table.let(name, {{"Value", ParamType::String}}, [field](vb::Object&, HostArgs& a) {
        field() = a.string(0);
        return vb::Variant();
    });
    table.get(name, [field](vb::Object&, HostArgs&) { return vb::Variant(field()); });
}

void addFeatEngineValues(vbs::HostClass& table)
{
    table.method("GenFeatProgress", {{"Value", ParamType::Boolean}}, [](vb::Object&, HostArgs& a) {
        neighbour(designerNeighbours().SetGenFeatProgress, "CurrentFeat.GenFeatProgress")(vb::flag(a.boolean(0)));
        return vb::Variant();
    });
    table.method("GenFeatDetailLine", {{"Value", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        neighbour(designerNeighbours().SetGenFeatDetailLine, "CurrentFeat.GenFeatDetailLine")(a.string(0));
        return vb::Variant();
    });
}

void addMainWindowPickLists(vbs::HostClass& table)
{
    table.let("DI_ClassLevel1", {{"Value", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        SetDI_ClassLevel1(a.integer(0));
        return vb::Variant();
    });
    table.get("DI_ClassLevel1", [](vb::Object&, HostArgs&) { return vb::Variant(DI_ClassLevel1()); });
    table.let("DI_Race", {{"Value", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        SetDI_Race(a.string(0));
        return vb::Variant();
    });
    table.get("DI_Race", [](vb::Object&, HostArgs&) { return vb::Variant(DI_Race()); });
}

} // namespace

void addDesignerProperties(vbs::HostClass& table)
{
    flagField(table, "AddSpellDetail", &Self::AddSpellDetail);
    flagField(table, "UnRestrictedFeat", &Self::UnRestrictedFeat);
    addFeatEngineValues(table);
    sharedText(table, "Stat_Fort", [] () -> QString& { return CurrentNPC.Saves.Fort.Stat; });
    sharedText(table, "Stat_Will", [] () -> QString& { return CurrentNPC.Saves.Will.Stat; });
    sharedText(table, "Stat_Reflex", [] () -> QString& { return CurrentNPC.Saves.Reflex.Stat; });
    textField(table, "RTFBlock", &Self::RTFBlock);
    flagField(table, "RacialFeat", &Self::RacialFeat);
    flagField(table, "NameDash", &Self::NameDash);
    textField(table, "ExcludeSoleWeapon", &Self::ExcludeSoleWeapon);
    numberField(table, "MaxPerformAdjustment", &Self::MaxPerformAdjustment);
    numberField(table, "MaxProfessionAdjustment", &Self::MaxProfessionAdjustment);
    numberField(table, "MaxKnowledgeAdjustment", &Self::MaxKnowledgeAdjustment);
    numberField(table, "MaxCraftAdjustment", &Self::MaxCraftAdjustment);
    textField(table, "ExcludeWeaponFocus", &Self::ExcludeWeaponFocus);
    numberField(table, "TotalEWP", &Self::TotalEWP);
    numberField(table, "MaxEWP", &Self::MaxEWP);
    sharedText(table, "InitiativeBonus", [] () -> QString& { return CurrentNPC.Options.InitiativeBonus; });
    numberField(table, "TotalWF", &Self::TotalWF);
    numberField(table, "MaxWF", &Self::MaxWF);
    numberField(table, "TotalProfessionSkills", &Self::TotalProfessionSkills);
    numberField(table, "TotalPerformSkills", &Self::TotalPerformSkills);
    numberField(table, "TotalKnowledgeSkills", &Self::TotalKnowledgeSkills);
    numberField(table, "TotalCraftSkills", &Self::TotalCraftSkills);
    numberField(table, "TotalProfessionRanks", &Self::TotalProfessionRanks);
    numberField(table, "TotalPerformRanks", &Self::TotalPerformRanks);
    numberField(table, "TotalKnowledgeRanks", &Self::TotalKnowledgeRanks);
    numberField(table, "TotalCraftRanks", &Self::TotalCraftRanks);
    numberField(table, "MaxTotalPerformRanks", &Self::MaxTotalPerformRanks);
    numberField(table, "MaxTotalProfessionRanks", &Self::MaxTotalProfessionRanks);
    numberField(table, "MaxTotalKnowledgeRanks", &Self::MaxTotalKnowledgeRanks);
    numberField(table, "MaxTotalCraftRanks", &Self::MaxTotalCraftRanks);
    numberField(table, "MaxProfessionSkills", &Self::MaxProfessionSkills);
    numberField(table, "MaxPerformSkills", &Self::MaxPerformSkills);
    numberField(table, "MaxKnowledgeSkills", &Self::MaxKnowledgeSkills);
    numberField(table, "MaxCraftSkills", &Self::MaxCraftSkills);
    numberField(table, "MaxKnowledgeRank", &Self::MaxKnowledgeRank);
    numberField(table, "MaxPerformRank", &Self::MaxPerformRank);
    numberField(table, "MaxProfessionRank", &Self::MaxProfessionRank);
    numberField(table, "MaxCraftRank", &Self::MaxCraftRank);
    textField(table, "ScriptFile", &Self::ScriptFile);
    textField(table, "Statblock", &Self::Statblock);
    textField(table, "SaveFileName", &Self::SaveFileName);
    addMainWindowPickLists(table);
}
