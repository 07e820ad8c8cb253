// Designer members: effective caster classes and small class helpers.
#include "designer/spells/designer_spell_members.h"
#include "designer/spells/effective_casters.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

void addEffectiveClasses(vbs::HostClass& table)
{
    table.method("SelectEffectiveLevelClass", {integer("Slot"), text("Kind"), text("Source")}, [](vb::Object&, HostArgs& a) {
        designer::SelectEffectiveLevelClass(a.integer(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("HasEffectiveClass", {text("Kind"), text("Source")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(designer::HasEffectiveClass(a.string(0), a.string(1)));
    });
    table.method("GetEffectiveClassType", {{"Slot", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::GetEffectiveClassType(a.string(0))); });
    table.method("GetEffectiveClassIndex", {integer("Slot"), text("Kind")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(designer::GetEffectiveClassIndex(a.integer(0), a.string(1)));
    });
    table.method("EffectiveLevel",
                 {text("ClassName"), text("Kind"), {"Levels", ParamType::Integer}, {"NoSpells", ParamType::Boolean}},
                 [](vb::Object&, HostArgs& a) {
                     designer::EffectiveLevel(a.string(0), a.string(1), a.integer(2), a.boolean(3));
                     return vb::Variant();
                 });
    table.method("SetEffectiveLevel", {text("ClassName"), {"Amount", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        designer::SetEffectiveLevel(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("RunSpellEngine", {integer("Slot"), {"Level", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        designer::RunSpellEngine(a.integer(0), a.integer(1));
        return vb::Variant();
    });
    table.method("ModCasterLevel", {text("ClassName"), text("Kind"), {"Amount", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        designer::ModCasterLevel(a.string(0), a.string(1), a.integer(2));
        return vb::Variant();
    });
}

void addAdvancedClassSpells(vbs::HostClass& table)
{
    table.method("GetECasterSpell", {text("ClassName"), text("Kind"), {"Preferred", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(designer::GetECasterSpell(a.string(0), a.string(1), a.string(2)));
                 });
    table.method("ModECasterSpellList", {text("ClassName"), {"Spell", ParamType::String}, {"Level", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     designer::ModECasterSpellList(a.string(0), a.string(1), a.integer(2));
                     return vb::Variant();
                 });
    table.method("GetECasterPrimStat", {text("ClassName"), text("Kind")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(designer::GetECasterPrimStat(a.string(0), a.string(1)));
    });
    table.method("GetECasterLevelofSpell", {text("ClassName"), text("Kind"), {"Spell", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(designer::GetECasterLevelofSpell(a.string(0), a.string(1), a.string(2)));
                 });
}

void addClassHelpers(vbs::HostClass& table)
{
    table.method("PRCFailedtoQualify", {{"Text", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        designer::PRCFailedtoQualify(a.string(0));
        return vb::Variant();
    });
    table.method("PL_ClassLevel", {text("ClassName"), {"MinimumLevel", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(designer::PL_ClassLevel(a.string(0), a.integer(1)));
    });
    table.method("ImproveDamage", {{"Damage", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::ImproveDamage(a.string(0))); });
    table.method("AddSuffix", {{"Number", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::AddSuffix(a.string(0))); });
}

} // namespace

void addEffectiveCasterMembers(vbs::HostClass& table)
{
    addEffectiveClasses(table);
    addAdvancedClassSpells(table);
    addClassHelpers(table);
}
