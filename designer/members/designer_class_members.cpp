// Designer members: class and race set-up, hit dice, save progressions.
#include "designer/class_setup.h"
#include "designer/members/designer_class_members.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

void addClassSetupMembers(vbs::HostClass& table)
{
    table.method("ClassSetup", {integer("Slot"), text("Kind"), text("ClassName"), integer("Level"), text("HitDie")},
                 [](vb::Object&, HostArgs& a) {
                     ClassSetup(a.integer(0), a.string(1), a.string(2), a.integer(3), a.string(4));
                     return vb::Variant();
                 });
    table.method("RaceSetup", {text("RaceName"), integer("Level")}, [](vb::Object&, HostArgs& a) {
        RaceSetup(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("ClassPrimaryStat", {integer("Slot"), text("Ability")}, [](vb::Object&, HostArgs& a) {
        ClassPrimaryStat(a.integer(0), a.string(1));
        return vb::Variant();
    });
    table.method("TotalHD", {}, [](vb::Object&, HostArgs&) { return vb::Variant(TotalHD()); });
    table.method("AlterHD", {text("Scope"), text("Die")}, [](vb::Object&, HostArgs& a) {
        AlterHD(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("IncDice", {text("Die")}, [](vb::Object&, HostArgs& a) { return vb::Variant(IncDice(a.string(0))); });
    table.method("ResistType", {text("Save"), text("Progression", vbs::ByRef)}, [](vb::Object&, HostArgs& a) {
        ResistType(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("GetIndex", {text("ClassName")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetIndex(a.string(0)));
    });
    table.method("NoClassAllowed", {}, [](vb::Object&, HostArgs&) {
        NoClassAllowed();
        return vb::Variant();
    });
    table.method("NoEquipmentAllowed", {}, [](vb::Object&, HostArgs&) {
        NoEquipmentAllowed();
        return vb::Variant();
    });
}
