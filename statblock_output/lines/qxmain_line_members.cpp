#include "statblock_output/lines/qxmain_line_members.h"

#include "designer/text_data_store.h"
#include "statblock_output/lines/character_lines.h"
#include "statblock_output/lines/item_lines.h"
#include "statblock_output/lines/modifier_text.h"
#include "statblock_output/lines/stat_block_pre.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

vb::Variant none(void (*step)())
{
    step();
    return vb::Variant();
}

} // namespace

void addStatBlockLineMembers(vbs::HostClass& table)
{
    table.method("CorrectNumber", {{"Value", ParamType::Integer}, {"BlankZero", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CorrectNumber(a.integer(0), a.integer(1))); });
    table.method("GetShortName", {{"ClassName", ParamType::String, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(GetShortName(a.string(0))); });
    table.method("CorrectAlignment",
                 {{"Alignment", ParamType::String, vbs::ByRef}, {"Row", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CorrectAlignment(a.string(0), a.integer(1))); });
    table.method("StatBlock_Pre", {}, [](vb::Object&, HostArgs&) { return none(StatBlock_Pre); });
    table.method("LanguageSort", {}, [](vb::Object&, HostArgs&) { return vb::Variant(LanguageSort()); });
    table.method("SortSpecialAbilities", {}, [](vb::Object&, HostArgs&) { return none(SortSpecialAbilities); });
    table.method("SortSpecialQualities", {}, [](vb::Object&, HostArgs&) { return none(SortSpecialQualities); });
    table.method("AbilityLine", {{"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(AbilityLine(a.integer(0))); });
    table.method("SavesLine", {{"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(SavesLine(a.integer(0))); });
    table.method("ArmorClassLine", {{"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(ArmorClassLine(a.integer(0))); });
    table.method("FeatString", {{"FeatName", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(FeatString(a.string(0))); });
    table.method("SQString", {{"Index", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(SQString(a.integer(0))); });
    table.method("SQParent", {{"ParentName", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(SQParent(a.string(0))); });
    table.method("TalentBranchString", {{"Branch", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(TalentBranchString(a.string(0))); });
}
