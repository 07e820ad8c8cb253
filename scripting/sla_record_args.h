#pragma once
// A spell-like ability from the first nine arguments of a script call: name,
// DC base, caster level, DC ability, two counts and three texts.
#include "core/npc_elements.h"
#include "platform/vbscript/host_class.h"

inline SLARecord slaRecordFromArgs(const vbs::HostArgs& a)
{
    SLARecord ability;
    ability.Name = a.string(0);
    ability.DCBase = a.integer(1);
    ability.Value2 = a.integer(2);
    ability.DCAbility = a.string(3);
    ability.Value3 = a.integer(4);
    ability.Value4 = a.integer(5);
    ability.Text2 = a.string(6);
    ability.Text3 = a.string(7);
    ability.Text4 = a.string(8);
    return ability;
}
