#include "scripting/shown_speed.h"

#include "equipment/armor_rows.h"
#include "platform/vb/vb_rules.h"
#include "scripting/npc_object.h"
#include "startup/rule_tables/size_lookups.h"

QString ShownSpeed(const MovementRecord& mode)
{
    return ApplyArmorSpeed(vb::checkedInteger(mode.Speed + mode.SpeedModifier), WornArmorItems(), ArmorRowRulesTable(),
                           NPC().ArmoredSpeed != 0);
}
