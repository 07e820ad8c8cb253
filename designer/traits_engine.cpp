/*
 * Holds one script engine in a function-local static, created empty on first use.
 * RehashTraitsEngine swaps in a fresh engine loaded with the Designer and NPC objects and the
 * include code, and RunLoadDesignerData runs its procedure on whichever engine is current.
 */
#include "designer/traits_engine.h"

#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "scripting/npc_object.h"

#include <memory>

namespace {
std::unique_ptr<vbs::Engine>& engine()
{
    static std::unique_ptr<vbs::Engine> traits;
    return traits;
}
} // namespace

vbs::Engine& TraitsEngine()
{
    if (!engine())
        engine() = std::make_unique<vbs::Engine>();
    return *engine();
}

void RehashTraitsEngine()
{
    // Assigning destroys the previous engine, so a reference taken from an earlier TraitsEngine
    // call no longer refers to a live engine.
    engine() = std::make_unique<vbs::Engine>();
    vbs::Engine& traits = *engine();
    traits.setLanguage(QStringLiteral("VBScript"));
    traits.addObject(QStringLiteral("Designer"), DesignerRef());
    traits.addObject(QStringLiteral("NPC"), NPCRef());
    traits.addCode(CurrentNPC.Scripts.IncludeCode, QStringLiteral("Traits.vbs"));
}

void RunLoadDesignerData() { TraitsEngine().run(QStringLiteral("LoadDesignerData")); }
