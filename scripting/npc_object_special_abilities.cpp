// NPC members: special attacks, special qualities and spell-like abilities.
#include "scripting/npc_member_areas.h"

void addNpcSpecialAbilities(vbs::HostClass&)
{
}
