#include "equipment/equipment_scripts_start.h"

#include "core/files/files.h"
#include "equipment/armor_object.h"
#include "equipment/aspects.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_object.h"
#include "equipment/equipment_script_engine.h"
#include "equipment/equipment_tables.h"
#include "equipment/magic_gear.h"
#include "equipment/rules_folder_files.h"
#include "equipment/weapons_object.h"
#include "startup/rule_tables/weapon_table.h"

void LoadEquipmentScripts(const vb::ObjectRef& mainWindow)
{
    const EquipmentEngineHandle engine = NewEquipmentScriptEngine();
    WeaponAbilities.assign(1, ModifierEntry{});
    ResetEquipmentItems();
    Armor().InitLoad();
    ResetAspects();
    LoadEquipmentList();

    engine->addObject(QStringLiteral("Me"), mainWindow, true);
    engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
    Equipment().InitLoad();
    engine->addObject(QStringLiteral("Weapons"), WeaponsRef());
    Weapons().InitLoad();
    engine->addObject(QStringLiteral("Armor"), ArmorRef());
    engine->addObject(QStringLiteral("NPC"), neighbour(equipmentNeighbours().NPC, "NPC")());
    Armor().InitLoad();

    engine->addCode(ReadWholeFile(ScriptRuleFile(QStringLiteral("equipment.vbs"))), QStringLiteral("equipment.vbs"));
    ResetMagicOptions();
    engine->run(QStringLiteral("ExeLoad"));
}

QStringList MagicItemNames(int box)
{
    QStringList names;
    for (const EquipmentItem& item : EquipmentItems) {
        if (!item.Name.isEmpty() && BoxListsSlot(box, item.SlotKey))
            names << item.Name.toLower();
    }
    return names;
}
