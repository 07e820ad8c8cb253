#include "designer/event_scripts.h"

#include "core/debug_log.h"
#include "core/files/files.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "designer/function_registry.h"
#include "designer/script_engines.h"
#include "equipment/equipment_object.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc_object.h"
#include "scripting/trait_catalogue.h"

namespace {

const QString SpellSetup = QStringLiteral("SpellSetup");

QString ruleScript(const QString& scriptFile)
{
    return ReadWholeFile(paths::confined(paths::rulesFolder(), scriptFile));
}

// The last error of the engine a failed run was started in: a nested event
// replaces the event engine, and the newer engine's error is not this failure's.
QString engineError(const EngineHandle& engine)
{
    return engine ? engine->error().description : QString();
}

// The error as the event box writes it: "<engine's error><lineBreak><number> - <description>".
// Captions take a space for the line break.
QString errorLines(const EngineHandle& engine, const vb::VbError& e, const QString& lineBreak)
{
    return engineError(engine) + lineBreak + QString::number(e.number()) + QStringLiteral(" - ") + e.description();
}

// Shows the failure box and writes "Bad Event:<what> - " to the debug log.
void reportFailure(const QString& prompt, const QString& caption, const QString& what)
{
    msgbox::show(prompt, msgbox::Information | msgbox::OKOnly, caption);
    DebugLog(QStringLiteral("Bad Event:") + what + QStringLiteral(" - "));
}

void runHandler(vbs::Engine& engine, const StringQuintet& handler, const QString& first, const QString& second)
{
    engine.addCode(ruleScript(handler.Text1), handler.Text1);
    vb::Variant firstArg(first);
    vb::Variant secondArg(second);
    vb::Variant* both[] = {&firstArg, &secondArg};
    if (!second.isEmpty())
        engine.run(handler.Text2, both);
    else if (first.isEmpty())
        engine.run(handler.Text2);
    else
        engine.run(handler.Text2, vb::ArgList(both, 1));
}

// Runs procedure(caster level, slot) with both arguments by reference.
void runSpellSetup(vbs::Engine& engine, const QString& procedure, vb::Integer slot)
{
    const ClassSlot& classSlot = classSlotAt(slot);
    vb::Variant level(vb::checkedInteger(static_cast<long long>(classSlot.ClassLevel) + classSlot.EffectiveLevel));
    vb::Variant index(slot);
    vb::Variant* args[] = {&level, &index};
    engine.run(procedure, args);
}

} // namespace

void RunEventScripts(const QString& event, const QString& first, const QString& second)
{
    const size_t count = FunctionRegistry.size(); // handlers registered while the event runs wait for the next one
    for (size_t i = 0; i < count && i < FunctionRegistry.size(); ++i) {
        const StringQuintet handler = FunctionRegistry[i];
        if (!AnswersEvent(handler, event))
            continue;
        EngineHandle engine;
        try {
            engine = NewEventEngine(true);
            runHandler(*engine, handler, first, second);
        } catch (const vb::VbError& e) {
            const QString prompt = QStringLiteral("Bad Event: ") + event + QStringLiteral(" - ")
                                   + errorLines(engine, e, QStringLiteral("\r\n"));
            reportFailure(prompt, QStringLiteral("Bad Event - ") + errorLines(engine, e, QStringLiteral(" ")), event);
            return;
        }
    }
}

void RunSpellSetupScripts(const QString& label, const QString& className)
{
    const auto engine = std::make_shared<vbs::Engine>();
    try {
        engine->setLanguage(QStringLiteral("VBScript"));
        engine->reset();
        engine->addObject(QStringLiteral("Designer"), DesignerRef());
        engine->addObject(QStringLiteral("NPC"), NPCRef());
        engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
        int found = -1;
        for (int slot = 0; slot < ClassSlotCount; ++slot)
            if (vb::lowerTrim(CurrentNPC.ClassSlots[slot].ClassName) == vb::lowerTrim(className))
                found = slot;
        if (found < 0)
            throw vb::VbError(53); // no script path to read
        engine->addCode(ruleScript(CurrentNPC.ClassSlots[found].ScriptFile), CurrentNPC.ClassSlots[found].ScriptFile);
        runSpellSetup(*engine, className + SpellSetup, static_cast<vb::Integer>(found));
    } catch (const vb::VbError&) {
        reportFailure(QStringLiteral("Bad SpellSetup: ") + label, QStringLiteral("Bad Event - ") + engineError(engine),
                      label);
    }
}

void RunSSScript(vb::Integer slot)
{
    EngineHandle engine;
    try {
        engine = NewEventEngine(false);
        const ClassSlot& classSlot = classSlotAt(slot);
        const QString path = paths::confined(paths::rulesFolder(), classSlot.ScriptFile);
        if (!FileExists(path))
            throw vb::VbError(53);
        engine->addCode(ReadWholeFile(path), classSlot.ScriptFile);
        if (slot == RaceSlot)
            engine->run(GetTraitNameByScript(classSlot.ScriptFile) + SpellSetup);
        else
            runSpellSetup(*engine, classSlot.ClassName + SpellSetup, slot);
    } catch (const vb::VbError&) {
        reportFailure(QStringLiteral("Bad (SS)SpellSetup: "), QStringLiteral("Bad Event - ") + engineError(engine),
                      QString());
    }
}
