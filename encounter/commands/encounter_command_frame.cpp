#include "encounter/commands/encounter_command_frame.h"

#include "encounter/ed_store.h"
#include "encounter/editor/ms_editor.h"
#include "platform/forms/forms.h"
#include "scripting/script_error_report.h"

#include <stdexcept>

namespace {

template <class T>
T& control(forms::Form& window, const char* name)
{
    T* found = window.findControl<T>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("missing encounter control ") + name);
    return *found;
}

void placeTab(forms::Form& window, int top, int height)
{
    auto& tab = control<forms::TabStrip>(window, "EDTab");
    tab.setTop(top);
    tab.setHeight(height);
}

void showRunning(forms::Form& window, forms::CommandButton& button)
{
    control<forms::ProgressBar>(window, "EDProg").setVisible(true);
    button.setVisible(false);
    placeTab(window, 600, 1935);
}

void showIdle(forms::Form& window, forms::CommandButton& button)
{
    control<msEditor>(window, "EDEdit").setEnabled(true);
    control<forms::ProgressBar>(window, "EDProg").setVisible(false);
    button.setVisible(true);
    placeTab(window, 360, 2175);
}

void showFailure(forms::Form& window, const vb::VbError& error)
{
    const QString report = ScriptErrorReport(EncounterErrorSite(), error);
    control<msEditor>(window, "EDEdit").setTextRTF(report);
    LogScriptErrorReport(report);
}

} // namespace

void RunEncounterCommand(forms::Form& window, const char* buttonName, StoreReset reset,
                         const std::function<void()>& work)
{
    auto& button = control<forms::CommandButton>(window, buttonName);
    if (reset == StoreReset::AtStartAndEnd)
        ResetEDTDS();
    showRunning(window, button);
    try {
        work();
    } catch (const vb::VbError& error) {
        showFailure(window, error);
    } catch (const std::exception& error) {
        showFailure(window, vb::VbError(51, QString::fromLocal8Bit(error.what())));
    }
    showIdle(window, button);
    if (reset == StoreReset::AtStartAndEnd)
        ResetEDTDS();
}
