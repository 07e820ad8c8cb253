#include "designer/designer_rule_services.h"

#include "core/dice.h"
#include "designer/scl_include.h"

using vbs::HostArgs;
using vbs::ParamType;

void addRuleServiceMembers(vbs::HostClass& table)
{
    table.method("RandomDice", {{"Dice", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(RollDiceString(a.string(0).toLower()));
    });
    table.method("SclInclude", {{"FileName", ParamType::String, vbs::ByRef}}, [](vb::Object&, HostArgs& a) {
        QString fileName = a.string(0);
        SclInclude(fileName);
        a[0] = vb::Variant(fileName);
        return vb::Variant();
    });
}
