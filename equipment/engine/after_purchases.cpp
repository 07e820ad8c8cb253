/*
 * Finishes an equipment run once the purchase steps are done: plain weapons go through WeaponMod
 * again, the wealth gets the allowance, GearPass buys mundane gear, every add-on script spends
 * through its equipment function, and the leftover wealth becomes a rolled purse from CoinText.
 * Script and possession calls sit inside guarded or answer, so one failing call does not end the
 * pass.
 */
#include "equipment/engine/after_purchases.h"

#include "core/debug_log.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "equipment/engine/engine_scripts.h"
#include "equipment/engine/gear_pass.h"
#include "equipment/engine/guarded.h"
#include "equipment/possessions.h"
#include "equipment/weapon_enhancements.h"
#include "equipment/weapons_object.h"

#include <QFileInfo>

namespace {

constexpr double Allowance = 100;

void weaponPass()
{
    for (std::size_t i = 0; i < CurrentNPC.WeaponItems.size(); ++i) {
        const NPCWeapon& weapon = CurrentNPC.WeaponItems[i];
        // Natural attacks and weapons already enhanced are passed over.
        if (weapon.Natural == 0 && weapon.Enhanced == 0)
            guarded([&] { WeaponMod(static_cast<vb::Integer>(i), QString(), 0, 0, 2, Weapons().WeaponIndex); });
    }
}

// Each "<prefix>_equipment.vbs" spends through its "<prefix>EquipmentFunction".
void equipmentFunctions(EquipmentRun& run)
{
    if (run.Wealth <= 0)
        return;
    const auto files = answer([] { return paths::rulesFolderFiles(QStringLiteral("*_equipment.vbs")); });
    for (const QString& path : files.value_or(QStringList())) {
        const QString name = QFileInfo(path).fileName();
        DebugLogAlways(QStringLiteral("Running: ") + name);
        // The prefix is the file name up to its first underscore, so "town_equipment.vbs" calls
        // "townEquipmentFunction" with the wealth, and its numeric answer becomes the new wealth;
        // a failed call leaves the wealth as it was.
        const QString prefix = name.left(name.indexOf(u'_'));
        vb::Variant wealth(run.Wealth);
        if (const auto left = answer([&] {
                return RunEquipmentProcedure(prefix + QStringLiteral("EquipmentFunction"), {&wealth}).toDouble();
            }))
            run.Wealth = *left;
        // Once the money is gone, the remaining add-on scripts are not run.
        if (run.Wealth <= 0)
            return;
    }
}

QString roll(const char* dice)
{
    return vb::CStr(RollDiceString(QLatin1String(dice)));
}

} // namespace

QString CoinText(double wealth)
{
    // The bands meet: every amount falls into one of them.
    if (wealth < 2)
        return roll("2d4") + QStringLiteral(" sp, ") + roll("2d4") + QStringLiteral(" cp");
    QString coins;
    // Example: 250 gold pieces give 2d6 pp, 4d6 gp, 2d10 sp, 2d12 cp and 200 gp in other assets; 5
    // gold pieces give only 1d6 gp, 2d10 sp and 2d12 cp.
    if (wealth > 100)
        coins = roll(wealth > 1000 ? "4d6" : "2d6") + QStringLiteral(" pp, ");
    coins += roll(wealth < 10 ? "1d6" : "4d6") + QStringLiteral(" gp, ");
    coins += roll("2d10") + QStringLiteral(" sp, ");
    coins += roll("2d12") + QStringLiteral(" cp");
    if (wealth > 100)
        coins += QStringLiteral(", ") + vb::CStr(wealth - (wealth > 1000 ? 100 : 50)) + QStringLiteral(" gp in other assets");
    return coins;
}

void AfterPurchases(EquipmentRun& run, bool skipPurchases)
{
    if (!skipPurchases) {
        weaponPass();
        // Example: a wealth of -20 or 40 becomes 100, and one of 300 becomes 400.
        run.Wealth = run.Wealth < Allowance ? Allowance : run.Wealth + Allowance;
        guarded([&] { GearPass(run); });
    }
    equipmentFunctions(run);
    if (!skipPurchases)
        guarded([&] { AddPossession(CoinText(run.Wealth), QStringLiteral("Wealth"), QString(), QString()); });
}
