#include "designer/script_engines.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/script_objects/script_helpers.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/traits_engine.h"
#include "equipment/equipment_object.h"
#include "scripting/npc_object.h"
#include "startup/main_window/qxmain_script_object.h"

#include <QFileInfo>

namespace {

EngineHandle& statBlock()
{
    static EngineHandle engine;
    return engine;
}

EngineHandle& featScript()
{
    static EngineHandle engine;
    return engine;
}

EngineHandle& event()
{
    static EngineHandle engine;
    return engine;
}

EngineHandle existing(EngineHandle& slot)
{
    if (!slot)
        slot = std::make_shared<vbs::Engine>();
    return slot;
}

// A new engine in slot, language set and reset.
EngineHandle fresh(EngineHandle& slot)
{
    slot = std::make_shared<vbs::Engine>();
    slot->setLanguage(QStringLiteral("VBScript"));
    slot->reset();
    return slot;
}

void addRuleObjects(vbs::Engine& engine)
{
    engine.addObject(QStringLiteral("Designer"), DesignerRef());
    engine.addObject(QStringLiteral("NPC"), NPCRef());
}

} // namespace

EngineHandle StatBlockEngine() { return existing(statBlock()); }
EngineHandle FeatScriptEngine() { return existing(featScript()); }

void Rehash()
{
    AddScriptHelperObjects(*fresh(statBlock()), QXMainRef());
    RehashTraitsEngine();
}

void LoadFeatScript(const QString& pattern)
{
    const EngineHandle engine = fresh(featScript());
    addRuleObjects(*engine);
    engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
    const QString files = pattern.isEmpty() ? QStringLiteral("feats.vbs") : pattern;
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), files))
        engine->addCode(ReadWholeFile(path), QFileInfo(path).fileName());
}

EngineHandle NewEventEngine(bool withWeapons)
{
    const EngineHandle engine = fresh(event());
    addRuleObjects(*engine);
    const auto& weapons = designerNeighbours().Weapons;
    if (withWeapons && weapons)
        engine->addObject(QStringLiteral("Weapons"), weapons());
    engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
    return engine;
}
