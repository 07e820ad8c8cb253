#include "designer/qxmain_event_members.h"

#include "designer/event_scripts.h"
#include "designer/script_engines.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

void addEventScriptMembers(vbs::HostClass& table)
{
    table.method("Rehash", {}, [](vb::Object&, HostArgs&) {
        Rehash();
        return vb::Variant();
    });
    table.method("LoadFeatScript", {text("Pattern")}, [](vb::Object&, HostArgs& a) {
        LoadFeatScript(a.string(0));
        return vb::Variant();
    });
    table.method("RunEventScripts", {text("EventName"), text("First"), text("Second")},
                 [](vb::Object&, HostArgs& a) {
                     RunEventScripts(a.string(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("RunSpellSetupScripts", {text("Label"), text("ClassName")}, [](vb::Object&, HostArgs& a) {
        RunSpellSetupScripts(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("RunSSScript", {{"Slot", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        RunSSScript(a.integer(0));
        return vb::Variant();
    });
}
