#include "designer/templates/designer_script_runner.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "designer/designer_object.h"
#include "designer/templates/templates_dialog.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"
#include "scripting/script_error_report.h"
#include "startup/main_window/qx_main.h"
#include "startup/main_window/qxmain_script_object.h"

#include <QFileInfo>
#include <memory>

namespace {

// Kept for the life of the program; every run resets it first.
vbs::Engine& designerScriptEngine()
{
    static vbs::Engine engine;
    return engine;
}

QString chosenScript(QXMain& window) { return openFromTemplates(window, QStringLiteral("Designer Script|*.EDT")); }

void execute(const QString& path, int timeoutMs)
{
    vbs::Engine& engine = designerScriptEngine();
    engine.setLanguage(QStringLiteral("VBScript"));
    engine.reset();
    engine.setTimeout(timeoutMs);
    engine.addObject(QStringLiteral("Me"), QXMainRef(), true);
    engine.addObject(QStringLiteral("Designer"), DesignerRef());
    const auto code = textfile::read(path);
    if (!code)
        throw vb::VbError(53, QStringLiteral("File not found: ") + path);
    engine.addCode(*code, QFileInfo(path).fileName());
    engine.run(QStringLiteral("ExecuteSDTGen"));
}

// The report replaces the stat block, and shows in the plain-text box too
// while that is the visible one.
void showReport(QXMain& window, const QString& report)
{
    if (auto* rich = window.findControl<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock")))
        rich->setText(report);
    auto* plain = window.findControl<forms::TextBox>(QStringLiteral("txtNPCStatBlock"));
    if (plain && plain->Visible())
        plain->setText(report);
}

} // namespace

void mnuRunEncounter_Click(QXMain& window)
{
    window.DesignerScriptMode = 1;
    const QString path = chosenScript(window);
    if (path.isEmpty()) {
        Designer().ScriptFile.clear();
        window.DesignerScriptMode = 0;
        return;
    }
    RunDesignerScript(window, path);
}

void RunDesignerScript(QXMain& window, const QString& path, int timeoutMs)
{
    window.DesignerScriptMode = 1;
    QString report;
    const auto noteFailure = [&report](const vb::VbError& error) {
        report = ScriptErrorReport(GenerateErrorSite(), error);
        LogScriptErrorReport(report);
    };
    try {
        execute(path, timeoutMs);
    } catch (const vb::VbError& error) {
        noteFailure(error);
    } catch (const std::exception& error) {
        noteFailure(vb::VbError(51, QString::fromLocal8Bit(error.what())));
    }
    Designer().ScriptFile.clear();
    window.DesignerScriptMode = 0;
    if (!report.isEmpty())
        showReport(window, report);
}
