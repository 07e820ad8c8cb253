#include "designer/members/designer_wish_members.h"

#include "designer/armor_lists.h"
#include "designer/feat_designer.h"
#include "designer/rule_engine_slots.h"
#include "designer/weapon_designer.h"
#include "equipment/equipment_neighbours.h"
#include "startup/rule_tables/weapon_damage.h"

using vbs::HostArgs;
using vbs::ParamType;
using vbs::text;

namespace {

const vbs::Param refText{"Text", ParamType::String, vbs::ByRef};
const vbs::Param rarity{"Rarity", ParamType::String};
const vbs::Param refRarity{"Rarity", ParamType::String, vbs::ByRef};

using TextAction = void (*)(const QString&);
using TwoTextAction = void (*)(const QString&, const QString&);

void none(vbs::HostClass& table, const char* name, std::vector<vbs::Param> params, TextAction action)
{
    table.method(name, std::move(params), [action](vb::Object&, HostArgs& a) {
        action(a.string(0));
        return vb::Variant();
    });
}

void none(vbs::HostClass& table, const char* name, std::vector<vbs::Param> params, TwoTextAction action)
{
    table.method(name, std::move(params), [action](vb::Object&, HostArgs& a) {
        action(a.string(0), a.string(1));
        return vb::Variant();
    });
}

void addFeatMembers(vbs::HostClass& table)
{
    table.method("AddFeat", {text("Text"), rarity, {"Kind", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        AddFeat(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("ClearFeatLists", {}, [](vb::Object&, HostArgs&) {
        ClearFeatLists();
        return vb::Variant();
    });
    table.method("FeatSelectionList", {{"Kind", ParamType::String}, {"Count", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     FeatSelectionList(a.string(0), a.integer(1));
                     return vb::Variant();
                 });
    none(table, "AlterFeatFactor", {text("Text"), {"Direction", ParamType::String}}, AlterFeatFactor);
    const std::vector<vbs::Param> registered = {refText, refRarity, {"Third", ParamType::String, vbs::ByRef}};
    table.method("RegisterFeat", registered, [](vb::Object&, HostArgs& a) {
        RegisterFeat(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("RegisterFeatDetailed", registered, [](vb::Object&, HostArgs& a) {
        RegisterFeatDetailed(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    none(table, "FavoredFeat", {text("Text"), {"Detail", ParamType::String}}, FavoredFeat);
    table.method("FavoredFeatExt", {text("Text"), {"Count", ParamType::Integer, vbs::ByRef}}, [](vb::Object&, HostArgs& a) {
        FavoredFeatExt(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("FeatDesignerCheck", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(FeatDesignerCheck(a.string(0))); });
    table.method("AddNPCFeat", {text("Text"), {"Detail", ParamType::String}, {"Level", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     AddNPCFeat(a.string(0), a.string(1), a.integer(2));
                     return vb::Variant();
                 });
    none(table, "AddUnRestrictedFeat", {text("Text"), {"Detail", ParamType::String}}, AddUnRestrictedFeat);
    table.method("ApplyFeat", {text("Text"), {"Detail", ParamType::String}, {"Source", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     neighbour(ruleEngineSlots().AddFeatEntry, "AddFeatEntry")(a.string(0), a.string(1), a.string(2));
                     return vb::Variant(false);
                 });
    table.method("AddFeatDetail", {text("Text")}, [](vb::Object&, HostArgs& a) {
        neighbour(ruleEngineSlots().SetCurrentFeatDetail, "CurrentFeat")(a.string(0));
        return vb::Variant();
    });
    table.method("gCheckFeat", {refText}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(neighbour(ruleEngineSlots().HasFeat, "HasFeat")(a.string(0)));
    });
    table.method("gCheckFeatDetailed", {refText, {"Detail", ParamType::String, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(neighbour(ruleEngineSlots().HasFeatDetail, "HasFeatDetail")(a.string(0), a.string(1)));
                 });
    none(table, "AddAbilityFocus", {text("Text")}, AddAbilityFocus);
    table.method("DoEpicNumbers", {{"Level", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        neighbour(ruleEngineSlots().DoEpicStuff, "QXMain.DoEpicStuff")(a.integer(0));
        return vb::Variant();
    });
}

void addWeaponMembers(vbs::HostClass& table)
{
    none(table, "AddWeapons", {refText, rarity}, AddWeapons);
    none(table, "AddWeaponList", {text("Text"), refRarity}, AddWeaponList);
    none(table, "WeaponProficiency", {refText, refRarity}, WeaponProficiency);
    none(table, "WeaponProficiencybyType", {text("Text")}, WeaponProficiencybyType);
    table.method("ClearClassWeaponProficiency", {}, [](vb::Object&, HostArgs&) {
        ClearClassWeaponProficiency();
        return vb::Variant();
    });
    table.method("ClearWeaponsList", {}, [](vb::Object&, HostArgs&) {
        ClearWeaponsList();
        return vb::Variant();
    });
    none(table, "RemoveWeapon", {text("Text")}, RemoveWeapon);
    table.method("HasWeaponInList", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(HasWeaponInList(a.string(0))); });
    table.method("IsWeaponType", {text("Text"), {"List", ParamType::String}, {"Mode", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(IsWeaponType(a.string(0), a.string(1), a.string(2)));
                 });
    table.method("GetRandomWeapon", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(GetRandomWeapon(a.string(0))); });
    none(table, "FavoredWeapon", {text("Text")}, FavoredWeapon);
    table.method("CheckExcludeWpn_Sole", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CheckExcludeWpn_Sole(a.string(0))); });
    none(table, "ExSoloWF", {text("Text")}, ExSoloWF);
    none(table, "ExWF", {text("Text")}, ExWF);
    table.method("GetDamagebySize", {{"Damage", ParamType::String}, {"Size", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(DamageBySize(a.string(0), a.string(1))); });
    table.method("RMWeapons",
                 {refText, {"Attack", ParamType::Integer, vbs::ByRef}, {"Damage", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     RMWeapons(a.string(0), a.integer(1), a.integer(2));
                     return vb::Variant();
                 });
    for (const char* unused : {"RMType", "RMCat", "RMName"})
        table.method(unused, {{"A", ParamType::Variant}, {"B", ParamType::Variant}},
                     [](vb::Object&, HostArgs&) { return vb::Variant(); });
}

void addArmorMembers(vbs::HostClass& table)
{
    none(table, "AddArmor", {text("Text"), rarity}, AddArmor);
    none(table, "AddShield", {text("Text"), rarity}, AddShield);
    none(table, "RemoveArmor", {text("Text")}, RemoveArmor);
    none(table, "RemoveShield", {text("Text")}, RemoveShield);
    none(table, "RemoveArmorByType", {text("Text")}, RemoveArmorByType);
    table.method("IsUniqueItem", {{"List", ParamType::String}, text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(IsUniqueItem(a.string(0), a.string(1))); });
    none(table, "AddException", {text("Text")}, AddException);
    table.method("CheckException", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CheckException(a.string(0))); });
    none(table, "RemoveException", {text("Text")}, RemoveException);
}

} // namespace

void addWishMembers(vbs::HostClass& table)
{
    addFeatMembers(table);
    addWeaponMembers(table);
    addArmorMembers(table);
}
