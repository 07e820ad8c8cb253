#include "encounter/commands/encounter_script_engine.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "equipment/equipment_object.h"
#include "equipment/weapons_object.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"

void PrepareEncounterEngine(vbs::Engine& engine, const vb::ObjectRef& ed, const QString& scriptFile)
{
    engine.setLanguage(QStringLiteral("VBScript"));
    engine.reset();
    engine.setTimeout(EncounterScriptTimeoutMs);
    engine.addObject(QStringLiteral("ED"), ed);
    engine.addObject(QStringLiteral("NPC"), NPCRef());
    engine.addObject(QStringLiteral("Weapons"), WeaponsRef());
    engine.addObject(QStringLiteral("Designer"), DesignerRef());
    engine.addObject(QStringLiteral("Equipment"), EquipmentRef());
    engine.addCode(ReadWholeFile(paths::confined(paths::rulesFolder(), scriptFile)), scriptFile);
}
