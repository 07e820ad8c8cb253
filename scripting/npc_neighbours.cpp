#include "scripting/npc_neighbours.h"

NpcNeighbours& npcNeighbours()
{
    static NpcNeighbours neighbours;
    return neighbours;
}
