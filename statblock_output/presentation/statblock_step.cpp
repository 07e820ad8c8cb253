#include "statblock_output/presentation/statblock_step.h"

#include "core/creature.h"
#include "core/debug_log.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/shared_state.h"
#include "designer/designer_object.h"
#include "designer/script_engines.h"
#include "equipment/equipment_object.h"
#include "platform/forms/forms.h"
#include "scripting/npc_object.h"
#include "scripting/script_error_report.h"
#include "scripting/trait_catalogue.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/main_window_access.h"
#include "statblock_output/presentation/presentation_state.h"
#include "statblock_output/presentation/skip_on_failure.h"
#include "statblock_output/presentation/statblock_engines.h"

#include <functional>
#include <exception>

namespace {

vb::ObjectRef recordRef(vb::Integer index) { return vb::ObjectRef(CreatureRecord(index).get()); }

// The script file's text; names that leave the rules folder are refused.
QString ruleScript(const QString& name) { return ReadWholeFile(paths::confined(paths::rulesFolder(), name)); }

// A format that names no procedure, or whose script fails before it shows a
// block, would leave the box empty without a word: its error report shows
// there instead.
void reportFailedFormat(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const vb::VbError& error) {
        const QString report = ScriptErrorReport(GenerateErrorSite(), error);
        windowControl<forms::RichTextBox>("rtfNPCStatBlock").setText(report);
        LogScriptErrorReport(report);
    }
}

} // namespace

void LoadStatBlockFormat(const QString& formatName)
{
    QString procedure;
    std::exception_ptr failure;
    const long displayed = DisplayCalls;
    const auto noting = [&](const std::function<void()>& step) {
        return [&failure, step] {
            try {
                step();
            } catch (const vb::VbError&) {
                if (!failure)
                    failure = std::current_exception();
                throw;
            }
        };
    };
    const std::function<void()> steps[] = {
        [] {
            Rehash();
            StatBlockEngine()->setTimeout(RuleScriptTimeoutMs);
        },
        [] { StatBlockEngine()->addObject(QStringLiteral("NPC"), recordRef(CreatureIndex)); },
        [] { StatBlockEngine()->addObject(QStringLiteral("Designer"), DesignerRef()); },
        [] {
            StatBlockEngine()->addObject(QStringLiteral("ED"), neighbour(statBlockOutputNeighbours().ED, "ED")());
        },
        noting([] {
            StatBlockEngine()->addCode(ruleScript(QStringLiteral("statblock.vbs")), QStringLiteral("statblock.vbs"));
        }),
        [] { DebugLog(QStringLiteral("NPC Generation: Phase 18: Loading Stat Block Format")); },
        [&] { procedure = GetTraitBackGround(formatName, QStringLiteral("Statblock")); },
        [] { DebugLog(QStringLiteral("NPC Generation: Phase 18: Loading Finished")); },
        noting([&] {
            if (!procedure.isEmpty())
                StatBlockEngine()->run(procedure);
        }),
    };
    for (const auto& step : steps)
        skipOnFailure(step);
    if (procedure.isEmpty())
        failure = std::make_exception_ptr(vb::VbError(
            5, QStringLiteral("The trait catalogue names no procedure for the stat-block format \"%1\"").arg(formatName)));
    if (failure && DisplayCalls == displayed)
        skipOnFailure([&] { reportFailedFormat(failure); });
}

QString Internal_SB_Gen(const QString& procedure, const QString& file, vb::Integer index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Creatures.size())
        throw vb::VbError(9); // the record must be there: its caller filled it
    const std::shared_ptr<vbs::Engine> engine = RenewInternalBlockEngine();
    engine->addObject(QStringLiteral("Designer"), DesignerRef());
    engine->addObject(QStringLiteral("NPC"), NPCRef());
    engine->addObject(QStringLiteral("Equipment"), EquipmentRef());
    engine->addObject(QStringLiteral("ISB"), recordRef(index));
    engine->addCode(ruleScript(file), file);
    return engine->run(procedure).toString();
}

void RunStatBlockScript()
{
    Rehash();
    const std::shared_ptr<vbs::Engine> engine = StatBlockEngine();
    engine->setTimeout(RuleScriptTimeoutMs);
    engine->addCode(ReadWholeFile(paths::inInstall(QStringLiteral("\\Scripts\\statblock.vbs"))), QStringLiteral("statblock.vbs"));
    engine->run(QStringLiteral("BuildStatblock"));
}
