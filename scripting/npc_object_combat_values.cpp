// NPC members: hit dice, saves, attack bonus and armour class.
#include "scripting/npc_member_areas.h"

void addNpcCombatValues(vbs::HostClass&)
{
}
