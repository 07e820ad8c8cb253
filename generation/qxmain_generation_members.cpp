#include "generation/qxmain_generation_members.h"

#include "core/ability_modifier.h"
#include "core/extended_code.h"
#include "core/shared_state.h"
#include "generation/ability_panel.h"
#include "generation/ability_scores.h"
#include "generation/hit_points_and_saves.h"
#include "generation/npc_options.h"
#include "platform/vb/safe_array.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;

namespace {

const QXMain& loadedMainWindow()
{
    if (const QXMain* window = QXMain::instance())
        return *window;
    throw vb::VbError(424, QStringLiteral("Object required: the main window is not loaded"));
}

// Elements 0 to 5 of a script array.
template <class T, class Convert>
std::array<T, 6> sixOf(const vb::Variant& value, Convert convert)
{
    if (!value.isArray())
        throw vb::VbError(13, QStringLiteral("Type mismatch: an array of six abilities is expected"));
    const vb::SafeArray& array = *value.asArray();
    if (array.dimensions() != 1 || array.size() < 6)
        throw vb::VbError(9, QStringLiteral("Subscript out of range: an array of six abilities is expected"));
    std::array<T, 6> result;
    for (int i = 0; i < 6; ++i)
        result[i] = convert(array[i]);
    return result;
}

} // namespace

void addGenerationMembers(vbs::HostClass& table)
{
    const Param level("Level", ParamType::Integer);
    table.method("StatBonus", {{"Score", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(StatBonus(a.integer(0))); });
    table.method("BABStat", {{"Progression", ParamType::String, vbs::ByRef}, {"Level", ParamType::Integer, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(BABStat(a.string(0), a.integer(1))); });
    table.method("DoClassNumbers", {level}, [](vb::Object&, HostArgs& a) {
        DoClassNumbers(a.integer(0));
        return vb::Variant();
    });
    table.method("DoEpicStuff", {level}, [](vb::Object&, HostArgs& a) {
        DoEpicStuff(a.integer(0));
        return vb::Variant();
    });
    table.method("HPCalc", {}, [](vb::Object&, HostArgs&) {
        HPCalcFromPanel(loadedMainWindow());
        return vb::Variant();
    });
    table.method("RollStats", {}, [](vb::Object&, HostArgs&) {
        RollStats(abilityRollChoice(loadedMainWindow()));
        return vb::Variant();
    });
    table.method("pStatArray", {{"Names", ParamType::Variant, vbs::ByRef}, {"Values", ParamType::Variant, vbs::ByRef}},
                 [](vb::Object&, HostArgs& a) {
                     const HostArgs& unchanged = a; // read only: nothing is written back
                     pStatArray(sixOf<QString>(unchanged[0], [](const vb::Variant& v) { return v.toString(); }),
                                sixOf<vb::Integer>(unchanged[1], [](const vb::Variant& v) { return v.toInteger(); }));
                     return vb::Variant();
                 });
    table.method("SetStatTDS", {}, [](vb::Object&, HostArgs&) {
        SetStatTDS();
        return vb::Variant();
    });
    table.method("StatDice", {}, [](vb::Object&, HostArgs&) { return vb::Variant(ExtCode().StatDice()); });
    table.method("ApplyStatMod", {}, [](vb::Object&, HostArgs&) {
        ApplyStatMod();
        return vb::Variant();
    });
    table.method("RunNPCOptions", {}, [](vb::Object&, HostArgs&) {
        RunNPCOptions(loadedMainWindow());
        return vb::Variant();
    });
}
