#include "statblock_output/presentation/qxmain_presentation_members.h"

#include "designer/internal_stat_blocks.h"
#include "statblock_output/presentation/npc_info.h"
#include "statblock_output/presentation/npc_list.h"
#include "statblock_output/presentation/statblock_display.h"
#include "statblock_output/presentation/statblock_file.h"
#include "statblock_output/presentation/statblock_step.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

void addStepMembers(vbs::HostClass& table)
{
    table.method("Internal_SB_Gen",
                 {{"Procedure", ParamType::String}, {"FileName", ParamType::String}, {"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(Internal_SB_Gen(a.string(0), a.string(1), a.integer(2))); });
    table.method("AddDSS", {{"Skill", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        AddDSS(a.string(0));
        return vb::Variant();
    });
}

void addDisplayMembers(vbs::HostClass& table)
{
    table.method("DisplayNPCStatBlock", {{"Text", ParamType::String, vbs::ByRef}}, [](vb::Object&, HostArgs& a) {
        QString text = a.string(0);
        DisplayNPCStatBlock(text);
        a[0] = vb::Variant(text);
        return vb::Variant();
    });
    table.method("RockTextBox", {}, [](vb::Object&, HostArgs&) {
        RockTextBox();
        return vb::Variant();
    });
    table.method("DisplayStatBlock", {{"Text", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        DisplayStatBlock(a.string(0));
        return vb::Variant();
    });
}

void addListMembers(vbs::HostClass& table)
{
    table.method("AddNPCList", {{"Name", ParamType::String}, {"Block", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        AddNPCList(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("ReDoStatBlock", {{"Name", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        ReDoStatBlock(a.string(0));
        return vb::Variant();
    });
    table.method("mnuSaveStatBlock_Click", {}, [](vb::Object&, HostArgs&) {
        mnuSaveStatBlock_Click();
        return vb::Variant();
    });
    table.method("NPC_Info", {{"Index", ParamType::Integer}, {"Text", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        NPC_Info(a.integer(0), a.string(1));
        return vb::Variant();
    });
}

} // namespace

void addStatBlockPresentationMembers(vbs::HostClass& table)
{
    addStepMembers(table);
    addDisplayMembers(table);
    addListMembers(table);
}
