#include "generation/generate_command.h"

#include "core/debug_log.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/shared_state.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/rule_engine_slots.h"
#include "designer/templates/template_commands.h"
#include "generation/generation_run.h"
#include "generation/hit_points_and_saves.h"
#include "generation/window_controls.h"
#include "scripting/script_error_report.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/plugins/plugin_state.h"

#include <QAction>
#include <QApplication>

namespace {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

std::vector<GenerationStep> generationSteps()
{
    std::vector<GenerationStep> steps;
    for (auto phase : {phaseOneSteps, phaseTwoSteps, phaseThreeSteps, classSlotSteps, classLevelSteps, finalSteps}) {
        for (GenerationStep& step : phase())
            steps.push_back(std::move(step));
    }
    return steps;
}

void startRun(QXMain& window)
{
    Designer().AddSpellDetail = vb::False;
    windowControl<forms::ProgressBar>(window, "NPCCreationBar").setValue(1);
    StartDebugLogAfresh();
    SpellDisplayMode = 0;
    frmSystemDebug::instance().Text1.setText(QString());
    WeaponDetailPass = vb::False;
}

// The first class's script file must be in the rules folder; a class without
// a script, or a script name that leaves the rules folder, fails.
bool firstClassScriptExists(const QXMain& window)
{
    const QString script = GetTraitScriptName(comboText(window, "cboClassSelection", 0), QStringLiteral("Class"));
    if (script == u"None")
        return false;
    try {
        return FileExists(paths::confined(paths::rulesFolder(), script)) != 0;
    } catch (const vb::VbError&) {
        return false;
    }
}

void reportMissingScript(QXMain& window)
{
    auto& label = windowControl<forms::Label>(window, "QualityLabel");
    label.setCaption(QStringLiteral("Script Missing Error"));
    label.setVisible(true);
}

// The report replaces the stat block, and shows in the plain-text box too
// while that is the visible one; it ends the debug log while that is written.
// The progress bar stays where the run stopped.
void showReport(QXMain& window, const vb::VbError& error)
{
    const QString report = ScriptErrorReport(GenerateErrorSite(), error);
    windowControl<forms::RichTextBox>(window, "rtfNPCStatBlock").setText(report);
    auto& plain = windowControl<forms::TextBox>(window, "txtNPCStatBlock");
    if (plain.Visible())
        plain.setText(report);
    LogScriptErrorReport(report);
}

// A run that stops has made no character: no earlier block stays in view.
void clearStatBlock(QXMain& window)
{
    windowControl<forms::RichTextBox>(window, "rtfNPCStatBlock").setText(QString());
    windowControl<forms::TextBox>(window, "txtNPCStatBlock").setText(QString());
}

void run(QXMain& window)
{
    startRun(window);
    if (!firstClassScriptExists(window)) {
        reportMissingScript(window);
        return;
    }
    if (PlugInMode == 0) { // a component driving the program keeps the caret and focus
        auto& statBlock = windowControl<forms::RichTextBox>(window, "rtfNPCStatBlock");
        statBlock.setSelStart(0);
        statBlock.widget()->setFocus();
    }
    GenerationRun state{window, {}, {}, 0};
    for (const GenerationStep& step : generationSteps()) {
        if (step.run)
            step.run(state);
        if (state.stopped) {
            clearStatBlock(window);
            return;
        }
        if (step.line)
            DebugLog(QString::fromLatin1(step.line));
    }
}

} // namespace

void cmdGenerateNPC_Click(QXMain& window)
{
    if (TemplateLoadRunning())
        return; // never in the middle of a template load
    WaitCursor wait;
    const paths::RulesFolderHeld rulesFolder;
    const DebugLogPathHeld logPath;
    try {
        run(window);
    } catch (const vb::VbError& error) {
        showReport(window, error);
    } catch (const std::exception& error) {
        showReport(window, vb::VbError(51, QString::fromLocal8Bit(error.what())));
    }
}

void mnu_GenerateNPC_Click(QXMain& window) { cmdGenerateNPC_Click(window); }

void registerGenerateCommand()
{
    designerNeighbours().GenerateNPC = [] {
        if (QXMain* window = QXMain::instance())
            cmdGenerateNPC_Click(*window);
    };
    ruleEngineSlots().DoEpicStuff = DoEpicStuff;
    mainWindowParts().addControls.push_back([](QXMain& window) {
        windowControl<forms::CommandButton>(window, "cmdGenerateNPC").Click = [&window] {
            cmdGenerateNPC_Click(window);
        };
        if (QAction* item = window.menuItem(QStringLiteral("mnu_GenerateNPC"))) {
            item->setEnabled(true);
            QObject::connect(item, &QAction::triggered, &window, [&window] { mnu_GenerateNPC_Click(window); });
        }
    });
}
