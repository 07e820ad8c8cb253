#pragma once
// What the NPC members call of the Designer and of the main window's skill
// steps. The subsystems that own these fill the slots; an empty slot fails the
// calling member with a script error (see neighbour() in equipment).
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>

struct NpcNeighbours {
    // Designer.AddTDS: adds an entry {group, key, value} to the text-data store.
    std::function<void(const QString& group, const QString& key, const QString& value)> AddTDS;
    // Designer.Add_TDS: adds value to the entry of group and key, or adds one.
    std::function<void(const QString& group, const QString& key, const QString& value)> Add_TDS;
    // Designer.NameDash: template names join with "/" instead of " ".
    std::function<bool()> NameDash;
    // Designer.SetRacialSkillPoints (race type, value).
    std::function<void(const QString& raceType, vb::Integer value)> SetRacialSkillPoints;
    // QXMain.SkillUpdate and QXMain.SkillPurchase.
    std::function<void()> SkillUpdate;
    std::function<void()> SkillPurchase;
};

NpcNeighbours& npcNeighbours();
