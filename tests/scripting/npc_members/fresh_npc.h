#pragma once
// A character as a generation run starts it, with the NPC object's adding
// members handing their entries to the stat-block list keepers.
#include "core/npc_record.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "statblock_output/lines/sla_list.h"
#include "tests/support/qt_print.h"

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
    installNpcListKeepers();
}

class FreshNPC : public ::testing::Test {
protected:
    void SetUp() override { StartFreshNPC(); }
};
