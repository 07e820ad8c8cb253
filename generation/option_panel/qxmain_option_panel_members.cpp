/*
 * Registers the option panel's routines as script-callable methods on a host class table. Every
 * method that needs the window looks it up at call time through loadedWindow. Registering
 * therefore needs no window, but calling such a method while no window is loaded raises script
 * error 424 instead of running.
 */
#include "generation/option_panel/qxmain_option_panel_members.h"

#include "generation/option_panel/ability_adjustment.h"
#include "generation/option_panel/ability_tab.h"
#include "generation/option_panel/designer_combos.h"
#include "generation/option_panel/paragon_choice.h"
#include "generation/option_panel/script_questions.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

QXMain& loadedWindow()
{
    if (QXMain* window = QXMain::instance())
        return *window;
    throw vb::VbError(424, QStringLiteral("Object required: the main window is not loaded"));
}

// A member without arguments or result that works on the window.
void step(vbs::HostClass& table, const char* name, void (*run)(QXMain&))
{
    // The function pointer is captured by value. The call's object and arguments are ignored, and
    // the script receives an empty Variant.
    table.method(QString::fromLatin1(name), {}, [run](vb::Object&, HostArgs&) {
        run(loadedWindow());
        return vb::Variant();
    });
}

} // namespace

void addOptionPanelMembers(vbs::HostClass& table)
{
    step(table, "AdjustStats", [](QXMain& w) { AdjustStats(w); });
    step(table, "ReCalcPoints", [](QXMain& w) { ReCalcPoints(w); });
    // PointBuy and ResolveEWF work on their argument alone and never look up the window, so they
    // run even while it is not loaded.
    table.method("PointBuy", {{"Score", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(PointBuy(a.integer(0))); });
    table.method("WeaponColorCode", {{"Name", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        // The color code is converted to vb::Long before it is wrapped for the script.
        return vb::Variant(static_cast<vb::Long>(WeaponColorCode(loadedWindow(), a.string(0))));
    });
    table.method("ResolveEWF", {{"TypeText", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(ResolveEWF(a.string(0))); });
    // addtext accepts one argument of any type, ignores it and returns an empty Variant.
    table.method("addtext", {{"Text", ParamType::Variant}}, [](vb::Object&, HostArgs&) { return vb::Variant(); });
    step(table, "ParagonMonitor", [](QXMain& w) { ParagonMonitor(w); });
    step(table, "ASO_TDS_Link", [](QXMain& w) { ASO_TDS_Link(w); });
    step(table, "ResolveAdvancedTag", [](QXMain& w) { ResolveAdvancedTag(w); });
    table.method("AdvancedScriptMonitor", {{"Name", ParamType::String}, {"Kind", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     AdvancedScriptMonitor(loadedWindow(), a.string(0), a.string(1));
                     return vb::Variant();
                 });
    // Qhandler returns the next free question slot, so a script can chain calls by passing the
    // result back as Index.
    table.method("Qhandler",
                 {{"Name", ParamType::String}, {"Kind", ParamType::String}, {"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(Qhandler(loadedWindow(), a.string(0), a.string(1), a.integer(2)));
                 });
}
