#include "designer/members/designer_text_members.h"

#include "designer/list_text.h"
#include "designer/number_text.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::text;

namespace {

// The first argument, read without marking it changed.
const vb::Variant& first(const HostArgs& a)
{
    return a[0];
}

} // namespace

void addTextUtilityMembers(vbs::HostClass& table)
{
    table.method("FixHeight", {{"Height", ParamType::Single}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(FixHeight(first(a).toSingle()));
    });
    table.method("NumToString", {{"Number", ParamType::Currency}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(NumToString(first(a).toCurrency()));
    });
    table.method("DollarToString", {{"Amount", ParamType::Currency}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(DollarToString(first(a).toCurrency()));
    });
    table.method("SelectionList", {text("List"), {"Weighted", ParamType::Boolean}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(SelectionList(a.string(0), a.boolean(1)));
    });
    table.method("ProfessionSelectionList", {text("List")}, [](vb::Object&, HostArgs&) { return vb::Variant(); });
    table.method("FormatList", {text("List"), text("Conjunction")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(FormatList(a.string(0), a.string(1)));
    });
    table.method("FormatCommaList", {text("Text")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(FormatCommaList(a.string(0)));
    });
    table.method("CombineList", {text("List")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(CombineList(a.string(0)));
    });
    table.method("CompareList", {text("List1"), text("List2")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(CompareList(a.string(0), a.string(1)));
    });
}
