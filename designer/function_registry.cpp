#include "designer/function_registry.h"

#include "platform/vb/vb_rules.h"

std::vector<StringQuintet> FunctionRegistry(1);

void ResetFunctionRegistry()
{
    FunctionRegistry.assign(1, StringQuintet{});
}

void RegisterFunction(const QString& scriptFile, const QString& procedure, const QString& freeText,
                      const QString& event, const QString& option)
{
    const StringQuintet entry{scriptFile, procedure, freeText, event, option};
    if (FunctionRegistry.empty())
        FunctionRegistry.resize(1);
    if (FunctionRegistry[0].Text2.isEmpty()) {
        FunctionRegistry[0] = entry; // the records after it stay
        return;
    }
    for (const StringQuintet& record : FunctionRegistry)
        if (record.Text1 == scriptFile && record.Text2 == procedure && record.Text4 == event)
            return;
    vb::checkedInteger(static_cast<long long>(FunctionRegistry.size())); // the new index is 16-bit
    FunctionRegistry.push_back(entry);
}

bool CheckFunction(const QString& procedure, const QString& scriptFile)
{
    for (const StringQuintet& record : FunctionRegistry)
        if (record.Text1 == scriptFile && record.Text2 == procedure)
            return true;
    return false;
}

void ReplaceFunction(const QString& procedure, const QString& scriptFile, const QString& newProcedure)
{
    for (StringQuintet& record : FunctionRegistry)
        if (vb::lowerTrim(record.Text2) == vb::lowerTrim(procedure)
            && vb::lowerTrim(record.Text1) == vb::lowerTrim(scriptFile))
            record.Text2 = newProcedure;
}

void ReplaceFunctionbyOption(const QString& option, const QString& newProcedure, const QString& newScriptFile)
{
    for (StringQuintet& record : FunctionRegistry)
        if (vb::lowerTrim(record.Text5) == vb::lowerTrim(option)) {
            record.Text2 = newProcedure;
            record.Text1 = newScriptFile;
        }
}

void UnRegisterFunction(const QString& procedure, const QString& scriptFile)
{
    for (StringQuintet& record : FunctionRegistry)
        if (vb::lowerTrim(record.Text2) == vb::lowerTrim(procedure)
            && vb::lowerTrim(record.Text1) == vb::lowerTrim(scriptFile))
            record.Text4 = QStringLiteral("Never");
}

bool AnswersEvent(const StringQuintet& record, const QString& event)
{
    return vb::lowerTrim(record.Text4) == vb::lowerTrim(event);
}
