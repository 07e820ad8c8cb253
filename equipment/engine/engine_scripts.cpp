/*
 * Runs named procedures of the current equipment script engine and shapes their answers:
 * RunEquipmentProcedure lets errors through, while WholeAnswer and ArrayAnswer go through answer
 * and give nothing on failure.
 */
#include "equipment/engine/engine_scripts.h"

#include "equipment/engine/guarded.h"
#include "equipment/equipment_script_engine.h"
#include "platform/vb/safe_array.h"
#include "platform/vbscript/engine.h"

#include <vector>

vb::Variant RunEquipmentProcedure(const QString& procedure, std::initializer_list<vb::Variant*> args)
{
    const EquipmentEngineHandle engine = EquipmentScriptEngine();
    return engine->run(procedure, vb::ArgList(args.begin(), args.size()));
}

std::optional<vb::Integer> WholeAnswer(const QString& procedure, std::initializer_list<vb::Variant*> args)
{
    return answer([&] { return RunEquipmentProcedure(procedure, args).toInteger(); });
}

std::optional<std::vector<vb::Variant>> ArrayAnswer(const QString& procedure, int count,
                                                    std::initializer_list<vb::Variant*> args)
{
    const auto value = answer([&] { return RunEquipmentProcedure(procedure, args); });
    if (!value || !value->isArray())
        return std::nullopt;
    const vb::SafeArray& array = *value->asArray();
    // A multi-dimensional array is refused as well; with more elements than count, only the first
    // count are copied.
    if (array.dimensions() != 1 || array.size() < count)
        return std::nullopt;
    return std::vector<vb::Variant>(array.elements().begin(), array.elements().begin() + count);
}
