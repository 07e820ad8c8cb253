#include "equipment/equipment_neighbours.h"

EquipmentNeighbours& equipmentNeighbours()
{
    static EquipmentNeighbours neighbours;
    return neighbours;
}

bool dmGenieFormat()
{
    const auto& ticked = equipmentNeighbours().DMGenieFormat;
    return ticked && ticked();
}

bool optionTicked(const char* box)
{
    const auto& option = equipmentNeighbours().OptionTicked;
    return option && option(QLatin1String(box));
}

bool isExceptionItem(const QString& name)
{
    const auto& check = equipmentNeighbours().CheckException;
    return check && check(name);
}
