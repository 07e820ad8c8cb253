#include "designer/members/designer_registry_members.h"

#include "designer/function_registry.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

void addFunctionRegistryMembers(vbs::HostClass& table)
{
    table.method("RegisterFunction",
                 {text("ScriptFile", vbs::ByRef), text("Procedure", vbs::ByRef), text("FreeText", vbs::ByRef),
                  text("EventName", vbs::ByRef), text("Option")},
                 [](vb::Object&, HostArgs& a) {
                     RegisterFunction(a.string(0), a.string(1), a.string(2), a.string(3), a.string(4));
                     return vb::Variant();
                 });
    table.method("CheckFunction", {text("Procedure"), text("ScriptFile")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(CheckFunction(a.string(0), a.string(1)));
    });
    table.method("ReplaceFunction",
                 {text("Procedure"), text("ScriptFile"), text("NewProcedure"), text("Unused")},
                 [](vb::Object&, HostArgs& a) {
                     ReplaceFunction(a.string(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("ReplaceFunctionbyOption", {text("Option"), text("NewProcedure"), text("NewScriptFile")},
                 [](vb::Object&, HostArgs& a) {
                     ReplaceFunctionbyOption(a.string(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("UnRegisterFunction", {text("Procedure"), text("ScriptFile")}, [](vb::Object&, HostArgs& a) {
        UnRegisterFunction(a.string(0), a.string(1));
        return vb::Variant();
    });
}
