// NPC members: race identity, templates, natural weapons and skills.
#include "scripting/npc_member_areas.h"

void addNpcRaceIdentity(vbs::HostClass&)
{
}
