#include "scripting/qxmain_trait_members.h"

#include "scripting/trait_catalogue.h"
#include "scripting/temp_feat_solution.h"
#include "scripting/trait_scripts.h"

using vbs::HostArgs;
using vbs::ParamType;

void addTraitScriptMembers(vbs::HostClass& table)
{
    const std::vector<vbs::Param> nameAndKind = {{"Name", ParamType::String}, {"Kind", ParamType::String}};
    table.method("LoadTraitScript", nameAndKind, [](vb::Object&, HostArgs& a) {
        LoadTraitScript(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("GetTraitScriptName", nameAndKind, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetTraitScriptName(a.string(0), a.string(1)));
    });
    table.method("GetTraitBackGround", nameAndKind, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetTraitBackGround(a.string(0), a.string(1)));
    });
    table.method("GetTraitNameByScript", {{"ScriptFile", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetTraitNameByScript(a.string(0)));
    });
    table.method("ResolveTemplates", {{"Level", ParamType::Integer, vbs::ByRef}, {"PreRace", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     ResolveTemplates(a.integer(0), a.string(1));
                     return vb::Variant();
                 });
    table.method("LoadDomainCode", {}, [](vb::Object&, HostArgs&) {
        LoadDomainCode();
        return vb::Variant();
    });
    table.method("TempFeatSolution", {}, [](vb::Object&, HostArgs&) {
        TempFeatSolution();
        return vb::Variant();
    });
}
