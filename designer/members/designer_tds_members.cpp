#include "designer/members/designer_tds_members.h"

#include "designer/text_data_store.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

void addTextDataStoreMembers(vbs::HostClass& table)
{
    table.method("AddTDS", {text("Group"), text("Key"), text("Value")}, [](vb::Object&, HostArgs& a) {
        AddTDS(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("AlterTDS", {text("Group"), text("Key"), text("Value")}, [](vb::Object&, HostArgs& a) {
        AlterTDS(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("RemoveTDS", {text("Group"), text("Key")}, [](vb::Object&, HostArgs& a) {
        RemoveTDS(a.string(0), a.string(1));
        return vb::Variant();
    });
    table.method("GetTDS", {text("Group"), text("Key"), text("Default")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetTDS(a.string(0), a.string(1), a.string(2)));
    });
    table.method("Add_TDS", {text("Group"), text("Key"), text("Number")}, [](vb::Object&, HostArgs& a) {
        Add_TDS(a.string(0), a.string(1), a.string(2));
        return vb::Variant();
    });
    table.method("GetTDSList", {text("Groups")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(GetTDSList(a.string(0)));
    });
    table.method("CorrectNumber", {{"Number", ParamType::Integer}, {"BlankZero", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CorrectNumber(a.integer(0), a.integer(1))); });
}
