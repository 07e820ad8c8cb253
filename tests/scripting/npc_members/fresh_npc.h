#pragma once
// A character as a generation run starts it, with the NPC object's adding
// members handing their entries to the stat-block list keepers.
#include "core/npc_record.h"
#include "scripting/npc_list_keepers.h"
#include "statblock_output/lines/script_modifiers.h"
#include "statblock_output/lines/sla_list.h"

#include <gtest/gtest.h>

inline void StartFreshNPC()
{
    CurrentNPC = NPCRecord();
    CurrentNPC.SpecialAttacks.resize(1);
    CurrentNPC.SpecialQualities.resize(1);
    CurrentNPC.SpellLikeAbilities.resize(1);
    CurrentNPC.Vision.resize(1);
    CurrentNPC.Movement = {MovementRecord{QStringLiteral("Ground"), 0, QString(), 0}};
    ResetSLAList();
    NpcListKeepers& keepers = npcListKeepers();
    keepers.ModifySA = ModifySA;
    keepers.ModifySQ = ModifySQ;
    keepers.ModifySLA = ModifySLA;
}

class FreshNPC : public ::testing::Test {
protected:
    void SetUp() override { StartFreshNPC(); }
};

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
