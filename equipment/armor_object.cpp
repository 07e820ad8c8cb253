#include "equipment/armor_object.h"

#include "equipment/armor_rows.h"
#include "equipment/armor_table.h"

using vbs::HostArgs;
using vbs::HostClass;
using vbs::ParamType;

namespace {
} // namespace

clsSEArmor::clsSEArmor()
    : HostObject(armorClass())
{
}

void clsSEArmor::InitLoad()
{
    ArmorTable.assign(1, ArmorItem{});
    ReloadData = -1;
}

const HostClass& armorClass()
{
    static const HostClass cls = [] {
        HostClass table(QStringLiteral("clsSEArmor"));
        table.let("ReloadData", {{"Value", ParamType::Integer}},
                  vbs::on<clsSEArmor>([](clsSEArmor& a, HostArgs& args) { a.ReloadData = args.integer(0); }));
        table.get("ReloadData", vbs::on<clsSEArmor>([](clsSEArmor& a, HostArgs&) { return a.ReloadData; }));
        table.method("ArmorMod", {}, vbs::on<clsSEArmor>([](clsSEArmor&, HostArgs&) { return false; }));
        table.method("InitLoad", {}, vbs::on<clsSEArmor>([](clsSEArmor& a, HostArgs&) { a.InitLoad(); }));
        table.method("LoadItems", {{"FileName", ParamType::String}},
                     vbs::on<clsSEArmor>([](clsSEArmor& a, HostArgs& args) { LoadArmorItems(args.string(0), a.ReloadData); }));
        table.method("ArmorCost", {{"Bonus", ParamType::Integer}},
                     vbs::on<clsSEArmor>([](clsSEArmor&, HostArgs& args) { return ArmorCost(args.integer(0)); }));
        table.method("GetArmor", {}, vbs::on<clsSEArmor>([](clsSEArmor&, HostArgs&) { return GetArmor(); }));
        table.method("AllowArmor", {{"Tags", ParamType::String}},
                     vbs::on<clsSEArmor>([](clsSEArmor&, HostArgs& args) { return AllowArmor(args.string(0)); }));
        table.method("GetShield", {}, vbs::on<clsSEArmor>([](clsSEArmor&, HostArgs&) { return GetShield(); }));
        return table;
    }();
    return cls;
}

vb::ObjectRef ArmorRef()
{
    static const vb::ObjectRef armor(new clsSEArmor);
    return armor;
}

clsSEArmor& Armor()
{
    return static_cast<clsSEArmor&>(*ArmorRef());
}
