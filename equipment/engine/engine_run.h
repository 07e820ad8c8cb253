#pragma once
// The working values of one equipment engine run: the money, the step being
// bought and what earlier steps bought.
#include "platform/vb/vb_rules.h"

#include <QString>
#include <set>

struct EquipmentRun {
    double Wealth = 0;      // gold pieces still available; may fall below 0
    double StartWealth = 0; // before any purchase
    double Spend = 0;       // what the current step costs
    QString ItemText;       // the item the current step handles
    QString LastSlotKey;    // lower-case key of the latest magic-item step
    vb::Integer FixedQuality = 0;
    vb::Integer Quality = 0; // 0 normal, 1 masterwork, 2 designer's bonus, 3 random bonus
    vb::Integer Bonus = 0;
    // The step bought an item whose price the step end settles: a fixed
    // quality or a free designer item then costs 1 gold piece.
    bool ItemBought = false;

    bool ShieldBought = false;
    bool ArmorBought = false;
    std::set<QString> SlotsDone; // lower-case slot keys of bought magic items
    QString FirstRingName;
    QString SecondRingName;
};
