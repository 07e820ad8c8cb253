// NPC members: languages, movement and vision.
#include "scripting/npc_member_areas.h"

void addNpcSenses(vbs::HostClass&)
{
}
