#include "equipment/weapons_object.h"

#include "core/npc_record.h"
#include "equipment/rules_folder_files.h"
#include "equipment/weapon_enhancements.h"
#include "startup/rule_tables/weapon_table.h"

using vbs::HostArgs;
using vbs::HostClass;
using vbs::Param;
using vbs::ParamType;

namespace {


template <class T>
void property(HostClass& table, const char* name, ParamType type, T clsSEWeapon::*field)
{
    table.let(name, {{"Value", type}}, vbs::on<clsSEWeapon>([field](clsSEWeapon& w, HostArgs& a) {
                  if constexpr (std::is_same_v<T, QString>)
                      w.*field = a.string(0);
                  else if constexpr (std::is_same_v<T, bool>)
                      w.*field = a.boolean(0);
                  else
                      w.*field = a.integer(0);
              }));
    table.get(name, vbs::on<clsSEWeapon>([field](clsSEWeapon& w, HostArgs&) { return vb::Variant(w.*field); }));
}

void addWeaponProperties(HostClass& table)
{
    property(table, "ArmMissile", ParamType::String, &clsSEWeapon::ArmMissile);
    table.let("ReloadData", {{"Value", ParamType::Boolean}},
              vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) { WeaponReloadData = a.boolean(0); }));
    table.get("ReloadData", vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs&) { return WeaponReloadData; }));
    property(table, "ReloadWA", ParamType::Boolean, &clsSEWeapon::ReloadWA);
    property(table, "WeaponIndex", ParamType::Integer, &clsSEWeapon::WeaponIndex);
    property(table, "WeaponType", ParamType::String, &clsSEWeapon::WeaponType);
    property(table, "WeaponName", ParamType::String, &clsSEWeapon::WeaponName);
    property(table, "WeaponCount", ParamType::Integer, &clsSEWeapon::WeaponCount);
    property(table, "WeaponCategory", ParamType::String, &clsSEWeapon::WeaponCategory);
}

void addNamingMembers(HostClass& table)
{
    const Param oldName{"OldName", ParamType::String};
    const Param newName{"NewName", ParamType::String};
    const Param attack{"Attack", ParamType::Integer};
    const Param damage{"Damage", ParamType::Integer};
    table.method("WeaponMod",
                 {{"Index", ParamType::Integer}, {"Ability", ParamType::String}, attack,
                  damage, {"Unused", ParamType::Integer}, {"Mode", ParamType::Integer}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs& a) {
                     return WeaponMod(a.integer(0), a.string(1), a.integer(2), a.integer(3), a.integer(5),
                                      w.WeaponIndex);
                 }));
    table.method("AdjustWeaponMod", {oldName, newName, attack, damage}, vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) {
                     AdjustWeaponMod(a.string(0), a.string(1), a.integer(2), a.integer(3));
                 }));
    table.method("AdjustWeaponName", {oldName, newName}, vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) {
                     AdjustWeaponName(a.string(0), a.string(1));
                 }));
    table.method("WeaponCheck", {}, vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs&) { return false; }));
}

void addCursorMembers(HostClass& table)
{
    table.method("InitLoad", {}, vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs&) { w.InitLoad(); }));
    table.method("MoveStart", {}, vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs&) { w.MoveStart(); return QString(); }));
    table.method("MoveLast", {}, vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs&) { w.MoveLast(); return QString(); }));
    table.method("MoveNext", {}, vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs&) { w.MoveNext(); return QString(); }));
    table.method("MovePrevious", {},
                 vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs&) { w.MovePrevious(); return QString(); }));
    table.method("WeaponID", {{"Position", ParamType::Integer}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) { return WeaponID(a.integer(0)); }));
}

void addTableMembers(HostClass& table)
{
    table.method("LoadWeaponData", {{"FileName", ParamType::String}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) {
                     ScriptRuleFile(a.string(0));
                     LoadWeaponData(a.string(0));
                 }));
    table.method("AddAbility",
                 {{"Name", ParamType::String}, {"Text1", ParamType::String},
                  {"Text2", ParamType::String}, {"Value", ParamType::Integer}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon& w, HostArgs& a) {
                     AddAbility(a.string(0), a.string(1), a.string(2), a.integer(3), w.ReloadWA);
                 }));
    table.method("WeaponCost", {{"Bonus", ParamType::Integer}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) { return WeaponCost(a.integer(0)); }));
}

void addQuestionMembers(HostClass& table)
{
    table.method("AttackEdge",
                 {{"BonusType", ParamType::String}, {"Target", ParamType::String},
                  {"Attack", ParamType::Integer}, {"Damage", ParamType::Integer},
                  {"Source", ParamType::String}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) {
                     AttackEdge(a.string(0), a.string(1), a.integer(2), a.integer(3), a.string(4));
                 }));
    table.method("NaturalAttack", {}, vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs&) { return NaturalAttack(); }));
    table.method("NaturalAttack_Detailed", {{"Name", ParamType::String}},
                 vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs& a) { return NaturalAttack_Detailed(a.string(0)); }));
    table.method("Ranged", {}, vbs::on<clsSEWeapon>([](clsSEWeapon&, HostArgs&) { return Ranged(); }));
}

} // namespace

clsSEWeapon::clsSEWeapon()
    : HostObject(weaponsClass())
{
}

void clsSEWeapon::InitLoad()
{
    WeaponCount = CurrentNPC.RaceName.isEmpty() ? 0 : CountedWeapons();
    WeaponReloadData = true;
    ReloadWA = true;
    ArmMissile = QStringLiteral("None");
}

void clsSEWeapon::MoveStart()
{
    if (PlainMeleeOrRangedWeapons() >= 1)
        WeaponIndex = 1;
}

void clsSEWeapon::MoveLast()
{
    if (PlainMeleeOrRangedWeapons() >= WeaponCount)
        WeaponIndex = WeaponCount;
}

void clsSEWeapon::MoveNext()
{
    if (WeaponIndex + 1 <= WeaponCount)
        ++WeaponIndex;
}

void clsSEWeapon::MovePrevious()
{
    if (WeaponIndex - 1 >= 1)
        --WeaponIndex;
}

const HostClass& weaponsClass()
{
    static const HostClass cls = [] {
        HostClass table(QStringLiteral("clsSEWeapon"));
        addWeaponProperties(table);
        addNamingMembers(table);
        addCursorMembers(table);
        addTableMembers(table);
        addQuestionMembers(table);
        return table;
    }();
    return cls;
}

vb::ObjectRef WeaponsRef()
{
    static const vb::ObjectRef weapons(new clsSEWeapon);
    return weapons;
}

clsSEWeapon& Weapons()
{
    return static_cast<clsSEWeapon&>(*WeaponsRef());
}
