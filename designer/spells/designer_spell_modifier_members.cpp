// Designer members: spell modifiers, caster types and spell types.
#include "designer/spells/designer_spell_members.h"
#include "designer/spells/spell_modifiers.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

void addModifiers(vbs::HostClass& table)
{
    table.method("ModSpellFactor", {text("Subject"), {"Amount", ParamType::String}, text("Descriptor")},
                 [](vb::Object&, HostArgs& a) {
                     designer::ModSpellFactor(a.string(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("ModSpellDC", {text("Subject"), {"Amount", ParamType::Integer}, text("Descriptor")}, [](vb::Object&, HostArgs& a) {
        designer::ModSpellDC(a.string(0), a.integer(1), a.string(2));
        return vb::Variant();
    });
    table.method("ModSpellsCast",
                 {{"Operator", ParamType::String}, integer("Level"), {"Amount", ParamType::Integer}, {"ClassName", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(designer::ModSpellsCast(a.string(0), a.integer(1), a.integer(2), a.string(3)));
                 });
    table.method("FavoredSpell", {{"Spell", ParamType::String}, integer("Level")}, [](vb::Object&, HostArgs& a) {
        designer::FavoredSpell(a.string(0), a.integer(1));
        return vb::Variant();
    });
}

void addCasterKinds(vbs::HostClass& table)
{
    table.method("CasterType", {integer("Slot"), {"CasterType", ParamType::String}, {"SpellSource", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     designer::CasterType(a.integer(0), a.string(1), a.integer(2));
                     return vb::Variant();
                 });
    table.method("IsCaster", {{"CasterType", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::IsCaster(a.string(0))); });
    table.method("SpellDisplayKeyWords", {integer("Slot"), {"Label", ParamType::String}, {"SecondLabel", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     designer::SpellDisplayKeyWords(a.integer(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("SpellDisplay", {integer("Slot")}, [](vb::Object&, HostArgs& a) {
        designer::SpellDisplay(a.integer(0));
        return vb::Variant();
    });
    table.method("SetSpecialIndex", {text("Kind"), {"Value", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        designer::SetSpecialIndex(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("GetSpecialIndex", {text("Kind")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::GetSpecialIndex(a.string(0))); });
}

void addSpellTypes(vbs::HostClass& table)
{
    table.method("SetLevelSpellType", {integer("Slot"), integer("Level"), text("SpellType")}, [](vb::Object&, HostArgs& a) {
        designer::SetLevelSpellType(a.integer(0), a.integer(1), a.string(2));
        return vb::Variant();
    });
    table.method("GetLevelSpellType", {integer("Slot"), integer("Level")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(designer::GetLevelSpellType(a.integer(0), a.integer(1)));
    });
    table.method("SetSpellType", {text("SpellType"), integer("Index")}, [](vb::Object&, HostArgs& a) {
        designer::SetSpellType(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("GetSpellType", {integer("Index")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(designer::GetSpellType(a.integer(0))); });
}

} // namespace

void addSpellModifierMembers(vbs::HostClass& table)
{
    addModifiers(table);
    addCasterKinds(table);
    addSpellTypes(table);
}
