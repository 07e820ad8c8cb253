#include "scripting/npc_list_keepers.h"

NpcListKeepers& npcListKeepers()
{
    static NpcListKeepers keepers;
    return keepers;
}
