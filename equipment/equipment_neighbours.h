#pragma once
// What the equipment and NPC members call of the Designer's skill list and of
// the main window's armour-class items. The subsystems that own these fill the
// slots; an empty slot fails the calling member with a script error.
#include "core/npc_elements.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>

struct EquipmentNeighbours {
    // Designer.AddSkill (name, weight, mode, core).
    std::function<void(const QString& skill, double weight, vb::Integer mode, vb::Integer core)> AddSkill;
    // Designer.SkillCompBonus (name, bonus).
    std::function<void(const QString& skill, vb::Integer bonus)> SkillCompBonus;
    // QXMain.ModifyAC: adds ("Add") or keeps the better ("Replace") armour-class item.
    std::function<void(const NPCArmor& item, const QString& mode)> ModifyAC;
};

EquipmentNeighbours& equipmentNeighbours();

// The filled slot, or error 438 naming the missing service.
template <class Slot>
const Slot& neighbour(const Slot& slot, const char* name)
{
    if (!slot)
        throw vb::VbError(438, QStringLiteral("%1 is not available").arg(QLatin1String(name)));
    return slot;
}
