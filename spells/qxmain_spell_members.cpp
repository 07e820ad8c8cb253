#include "spells/qxmain_spell_members.h"

#include "spells/spell_engine_driver.h"

using vbs::HostArgs;
using vbs::ParamType;

void addSpellEngineMembers(vbs::HostClass& table)
{
    const vbs::Param level("Level", ParamType::Integer);
    table.method("RT_SpellGenEngine", {{"Slot", ParamType::Integer}, level}, [](vb::Object&, HostArgs& a) {
        RT_SpellGenEngine(a.integer(0), a.integer(1));
        return vb::Variant();
    });
    table.method("SpellGenEngine", {}, [](vb::Object&, HostArgs&) {
        SpellGenEngine();
        return vb::Variant();
    });
    table.method("CanCastLevel", {level, {"Score", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CanCastLevel(a.integer(0), a.integer(1))); });
}
