#pragma once
// The character's lists as a generation run starts them.
#include "core/npc_record.h"
#include "statblock_output/lines/sla_list.h"

inline void StartFreshLists()
{
    CurrentNPC = NPCRecord();
    CurrentNPC.InitiativeMods = {InitiativeModRecord{0, QStringLiteral("Dex")}};
    CurrentNPC.ArmorItems.resize(1);
    CurrentNPC.SpecialAttacks.resize(1);
    CurrentNPC.SpecialQualities.resize(1);
    CurrentNPC.SpellLikeAbilities.resize(1);
    ResetSLAList();
}
