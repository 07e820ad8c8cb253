/*
 * Drives one equipment engine run. setUp builds a fresh script engine holding the main window, the
 * Equipment, Weapons and Armor objects, NPC, Designer and the code of "equipment.vbs". loadScripts
 * adds the add-on scripts and runs "ExeLoad", and the wealth budget is set. Seventeen purchase
 * steps are then taken in order, each ending with its price paid, before AfterPurchases finishes
 * the gear. One EquipmentRun carries the money and the step state through all of them.
 */
#include "equipment/engine/equipment_engine.h"

#include "core/debug_log.h"
#include "core/files/files.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "equipment/armor_object.h"
#include "equipment/engine/after_purchases.h"
#include "equipment/engine/engine_run.h"
#include "equipment/engine/engine_scripts.h"
#include "equipment/engine/guarded.h"
#include "equipment/engine/magic_item_steps.h"
#include "equipment/engine/shield_armor_steps.h"
#include "equipment/engine/weapon_step.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_object.h"
#include "equipment/equipment_script_engine.h"
#include "equipment/magic_gear.h"
#include "equipment/rules_folder_files.h"
#include "equipment/weapons_object.h"

#include <QFileInfo>
#include <QStringList>

namespace {

constexpr int KindCount = 17;

void setUp(const vb::ObjectRef& mainWindow)
{
    const EquipmentEngineHandle engine = NewEquipmentScriptEngine();
    const EquipmentNeighbours& n = equipmentNeighbours();
    engine->addObject(QStringLiteral("Me"), mainWindow, true);
    engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
    Equipment().InitLoad();
    engine->addObject(QStringLiteral("Weapons"), WeaponsRef());
    Weapons().InitLoad();
    engine->addObject(QStringLiteral("Armor"), ArmorRef());
    Armor().InitLoad();
    engine->addObject(QStringLiteral("NPC"), neighbour(n.NPC, "NPC")());
    engine->addObject(QStringLiteral("Designer"), neighbour(n.Designer, "Designer")());
    engine->addCode(ReadWholeFile(ScriptRuleFile(QStringLiteral("equipment.vbs"))), QStringLiteral("equipment.vbs"));
}

QStringList addOnScripts()
{
    QStringList names;
    const auto files = answer([] { return paths::rulesFolderFiles(QStringLiteral("*_equipment.vbs")); });
    for (const QString& path : files.value_or(QStringList()))
        names << QFileInfo(path).fileName();
    return names;
}

void loadScripts()
{
    for (const QString& name : addOnScripts()) {
        DebugLogAlways(QStringLiteral("Loading: ") + name);
        // Each add-on is loaded under its own guard, so a script that fails to load does not keep
        // the others out.
        guarded([&] { EquipmentScriptEngine()->addCode(ReadWholeFile(ScriptRuleFile(name)), name); });
    }
    DebugLogAlways(QStringLiteral("Loading: Loaded Exp"));
    ResetMagicOptions();
    guarded([] { RunEquipmentProcedure(QStringLiteral("ExeLoad")); });
}

// A fixed wealth set for the character, else the scripts' wealth for its level.
double wealthBudget()
{
    // NPCWealth is asked even when a fixed wealth overrides its answer; a failed call counts as 0.
    vb::Variant level(WealthLevel());
    const double scripted =
        answer([&] { return RunEquipmentProcedure(QStringLiteral("NPCWealth"), {&level}).toDouble(); }).value_or(0);
    const QString fixed = vb::Trim(CurrentNPC.NPCWealth);
    // A fixed wealth of "0", a non-number or an amount not above 0 falls back to the scripted
    // wealth.
    if (fixed != u"0" && vb::IsNumeric(fixed) && vb::CDbl(fixed) > 0)
        return vb::CDbl(fixed);
    return scripted;
}

void setNPCWealth(double wealth)
{
    guarded([&] { neighbour(equipmentNeighbours().SetNPCWealth, "NPC.Wealth")(wealth); });
}

void purchaseStep(EquipmentRun& run, int kind)
{
    // Kinds 1, 2, 3 and 6 have their own steps and kind 7 buys nothing; kinds 4, 5 and 8 to 17 go
    // to MagicItemStep with their number.
    switch (kind) {
    case 1: ShieldStep(run); break;
    case 2: ArmorStep(run); break;
    case 3: WeaponStep(run); break;
    case 6: PotionStep(run); break;
    case 7: break;
    default: MagicItemStep(run, kind); break;
    }
}

// A designer-fixed quality or a free designer item costs 1 gold piece in all,
// and only when the step bought it.
void stepEnd(EquipmentRun& run)
{
    // Example: a step that bought a designer-fixed quality (FixedQuality 1) pays 1 gold piece
    // instead of whatever Spend held; the wealth can fall below 0 here.
    if (run.ItemBought && (run.FixedQuality == 1 || !EqCharge(run.LastSlotKey)))
        run.Spend = 1;
    if (run.Spend > 0)
        run.Wealth -= run.Spend;
    run.Spend = 0;
    AppendDebugWindow(QStringLiteral("NPC Wealth (Check):") + vb::CStr(run.Wealth));
}

void purchaseLoop(EquipmentRun& run)
{
    for (int kind = 1; kind <= KindCount; ++kind) {
        // The NPC is told the wealth before every step, and the per-step fields are cleared so
        // nothing from one step is charged in the next.
        setNPCWealth(run.Wealth);
        run.FixedQuality = 0;
        run.Spend = 0;
        run.ItemText.clear();
        run.Quality = 0;
        run.Bonus = 0;
        run.ItemBought = false;
        Equipment().AlterName.clear();
        // A failing step is abandoned, but stepEnd still settles and clears it.
        guarded([&] { purchaseStep(run, kind); });
        stepEnd(run);
    }
}

} // namespace

vb::Integer WealthLevel()
{
    const auto modifier =
        answer([] { return vb::CInt(neighbour(equipmentNeighbours().WealthCRModifier, "cboWealthCRMod")()); });
    if (!modifier)
        return 0;
    // Example: a modifier of 2 and a working level of 8 give 10; with the option unticked, 3
    // racial and 1 modifier hit dice take it to 6; a negative result becomes 0.
    long long level = *modifier + CurrentNPC.WorkingNPCLevel;
    if (!optionTicked("CreatureCR"))
        level -= CurrentNPC.RacialHD.RacialCount + CurrentNPC.RacialHD.ModCount;
    return vb::checkedInteger(std::max(level, 0LL));
}

void EquipmentEngine(const vb::ObjectRef& mainWindow, vb::Integer skipPurchases)
{
    setUp(mainWindow);
    loadScripts();
    EquipmentRun run;
    run.Wealth = wealthBudget();
    run.StartWealth = run.Wealth;
    AppendDebugWindow(QStringLiteral("NPC Wealth:") + vb::CStr(run.Wealth));
    if (skipPurchases == 0)
        purchaseLoop(run);
    AfterPurchases(run, skipPurchases != 0);
}
