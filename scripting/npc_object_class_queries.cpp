// NPC members: class, level and ability queries.
#include "scripting/npc_member_areas.h"

void addNpcClassQueries(vbs::HostClass&)
{
}
