#include "equipment/equipment_neighbours.h"

EquipmentNeighbours& equipmentNeighbours()
{
    static EquipmentNeighbours neighbours;
    return neighbours;
}
