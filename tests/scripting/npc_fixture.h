#pragma once
// An empty character, aspect list and weapon list for each test, with the
// Designer and main-window services replaced by recorders.
#include "core/npc_record.h"
#include "tests/support/qt_print.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/weapon_list.h"
#include "scripting/npc_neighbours.h"

#include <QStringList>
#include <gtest/gtest.h>

class NpcFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset();
        NpcNeighbours& n = npcNeighbours();
        n.AddTDS = [this](const QString& g, const QString& k, const QString& v) {
            calls << "AddTDS " + g + "|" + k + "|" + v;
        };
        n.Add_TDS = [this](const QString& g, const QString& k, const QString& v) {
            calls << "Add_TDS " + g + "|" + k + "|" + v;
        };
        n.NameDash = [this] { return nameDash; };
        n.SetRacialSkillPoints = [this](const QString& type, vb::Integer value) {
            calls << QStringLiteral("SetRacialSkillPoints %1|%2").arg(type).arg(value);
        };
        n.SkillUpdate = [this] { calls << "SkillUpdate"; };
        n.SkillPurchase = [this] { calls << "SkillPurchase"; };
        equipmentNeighbours().ModifyAC = [this](const NPCArmor& item, const QString& mode) {
            calls << QStringLiteral("ModifyAC %1|%2|%3|%4|%5|%6|%7|%8")
                         .arg(item.EnhancedAC).arg(item.Type).arg(item.DefaultAC)
                         .arg(item.Source, item.FlagText, mode, item.Name, item.ID);
        };
    }
    void TearDown() override { reset(); }

    static void reset()
    {
        CurrentNPC = NPCRecord{};
        CurrentNPC.WeaponItems.assign(1, NPCWeapon{});
        CurrentNPC.BaseAC = 10;
        ResetAspects();
        ResetWeaponCounts();
        npcNeighbours() = NpcNeighbours{};
        equipmentNeighbours() = EquipmentNeighbours{};
    }

    QStringList calls;
    bool nameDash = false;
};
