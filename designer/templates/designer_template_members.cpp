/*
 * Registers four script-callable members on the main window's host class, each a lambda that looks
 * up the loaded main window and forwards to the template command of the same name. All four return
 * an empty Variant except GetDesignerOptions, which returns the options string, and
 * cmdGenerateNPC_Click runs ExecSDT without using the window.
 */
#include "designer/templates/designer_template_members.h"

#include "designer/main_window_bridges.h"
#include "designer/templates/designer_options_string.h"
#include "designer/templates/template_commands.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

// Throws error 424 instead of returning null, so a script that calls a member before the main
// window exists gets an object-required error.
QXMain& loadedWindow()
{
    if (QXMain* window = QXMain::instance())
        return *window;
    throw vb::VbError(424, QStringLiteral("Object required: the main window is not loaded"));
}

} // namespace

void addDesignerTemplateMembers(vbs::HostClass& table)
{
    table.method("mnuLoadDesigner_Click", {}, [](vb::Object&, HostArgs&) {
        mnuLoadDesigner_Click(loadedWindow());
        return vb::Variant();
    });
    table.method("PutDesignerOptions", {{"Options", ParamType::String}, {"Flag", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     PutDesignerOptions(loadedWindow(), a.string(0), a.string(1));
                     return vb::Variant();
                 });
    table.method("GetDesignerOptions", {},
                 [](vb::Object&, HostArgs&) { return vb::Variant(GetDesignerOptions(loadedWindow())); });
    table.method("cmdGenerateNPC_Click", {}, [](vb::Object&, HostArgs&) {
        ExecSDT();
        return vb::Variant();
    });
}
