/*
 * Buys the mundane gear of EquipmentList. Each entry is priced from its "gold:silver:copper" text
 * and its quantity is counted or rolled; it is taken when SelectGear chooses it and, for gold
 * prices, when the wealth covers the total.
 */
#include "equipment/engine/gear_pass.h"

#include "core/dice.h"
#include "equipment/engine/gear_tags.h"
#include "equipment/engine/guarded.h"
#include "equipment/equipment_tables.h"
#include "equipment/possessions.h"

#include <QStringTokenizer>

namespace {

struct GearPrice {
    bool gold = true; // priced in gold pieces, so paid from the wealth
    double each = 0;
};

// "gold:silver:copper": the first amount that is not "0" decides the coin.
GearPrice price(const QString& text)
{
    int coin = 0;
    // Example: "0:5:0" is 5 in silver, so gold is false and the wealth is not charged; "12:0:0" is
    // 12 gold; a fourth amount is never read, and all zeros give a free gold price.
    for (const QStringView amount : qTokenize(text, u':')) {
        if (coin == 3)
            break;
        if (amount != u"0")
            return {coin == 0, answer([&] { return vb::CDbl(amount.toString()); }).value_or(0)};
        ++coin;
    }
    return {};
}

// A number, or the total of a dice text; 1 when it is neither.
vb::Long count(const QString& quantity)
{
    if (vb::IsNumeric(quantity))
        return answer([&] { return vb::CLng(quantity); }).value_or(1);
    return answer([&] { return RollDiceString(quantity); }).value_or(1);
}

} // namespace

void GearPass(EquipmentRun& run)
{
    if (EquipmentList.empty() || vb::Trim(EquipmentList.front().Name).isEmpty() || run.Wealth <= 0)
        return;
    for (const EquipmentListEntry& entry : EquipmentList) {
        if (entry.Unique == 1 && CheckPossessionbyKey(entry.ItemKey, QString()))
            continue;
        const GearPrice unit = price(entry.Price);
        const vb::Long number = count(entry.Quantity);
        run.Spend = unit.each * number;
        // Silver and copper items are bought whatever the wealth holds.
        if (unit.gold && run.Wealth < run.Spend)
            continue;
        const GearSelection selection = SelectGear(entry.Tags, run);
        if (!selection.selected || selection.blocked)
            continue;
        // Example: three of an entry named "Torch" are added as "Torch(3)"; a count of 0 or 1
        // keeps the plain name.
        const QString name = number <= 1 ? entry.Name : entry.Name + u'(' + vb::CStr(number) + u')';
        AddPossession(name, QStringLiteral("Mundane"), entry.ItemKey, QString());
        if (unit.gold)
            run.Wealth -= run.Spend;
    }
    // Spend is left at 0 so no later settlement charges the last entry again.
    run.Spend = 0;
}
