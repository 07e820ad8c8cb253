#pragma once
// Starts each test from an empty character, aspect list, weapon list and
// counters, with no neighbour services installed.
#include "core/npc_record.h"
#include "tests/support/qt_print.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/weapon_list.h"

#include <QString>
#include <gtest/gtest.h>

class FreshCharacter : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        CurrentNPC = NPCRecord{};
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        ResetAspects();
        ResetWeaponCounts();
        equipmentNeighbours() = EquipmentNeighbours{};
    }
};
