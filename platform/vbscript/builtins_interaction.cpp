// MsgBox and InputBox (through the host's callbacks; the time a box is open
// counts toward no time-out), CreateObject,
// ScriptEngine*, RGB, GetLocale/SetLocale.
#include "platform/vb/vb_error.h"
#include "platform/vbscript/builtins.h"
#include "platform/vbscript/dictionary.h"
#include "platform/vbscript/run_limits.h"
#include "platform/vbscript/runtime.h"

namespace vbs {

namespace {
using vb::Variant;

QString textArg(BuiltinCall& c, int i) { return c.has(i) && !c[i].isNull() ? c[i].toString() : QString(); }

Variant fnMsgBox(BuiltinCall& c)
{
    const QString prompt = textArg(c, 0);
    const int buttons = c.has(1) ? c[1].toLong() : 0;
    const QString title = textArg(c, 2);
    if (!c.services.msgBox)
        return Variant(vb::Integer(1));
    const UserWait wait;
    return Variant(static_cast<vb::Integer>(c.services.msgBox(prompt, buttons, title)));
}

Variant fnInputBox(BuiltinCall& c)
{
    const QString prompt = textArg(c, 0);
    const QString title = textArg(c, 1);
    const QString defaultText = textArg(c, 2);
    if (!c.services.inputBox)
        return Variant(defaultText);
    const UserWait wait;
    return Variant(c.services.inputBox(prompt, title, defaultText));
}

Variant fnCreateObject(BuiltinCall& c)
{
    const QString progId = c[0].toString();
    if (progId.compare(QStringLiteral("Scripting.Dictionary"), Qt::CaseInsensitive) == 0)
        return Variant(makeDictionary(c.collectables));
    raise(429, progId);
}

Variant fnScriptEngine(BuiltinCall&) { return Variant(QStringLiteral("VBScript")); }
Variant fnMajor(BuiltinCall&) { return Variant(vb::Long(5)); }
Variant fnMinor(BuiltinCall&) { return Variant(vb::Long(8)); }
Variant fnBuild(BuiltinCall&) { return Variant(vb::Long(16384)); }

Variant fnRGB(BuiltinCall& c)
{
    auto channel = [&](int i) {
        const vb::Long v = c[i].toLong();
        requireArgument(v >= 0);
        return std::min<vb::Long>(v, 255);
    };
    return Variant(static_cast<vb::Long>(channel(0) | (channel(1) << 8) | (channel(2) << 16)));
}

Variant fnGetLocale(BuiltinCall&) { return Variant(vb::Long(1033)); }
Variant fnSetLocale(BuiltinCall&) { return Variant(vb::Long(1033)); }

} // namespace

void registerInteractionFunctions(BuiltinTable& t)
{
    t.add("MsgBox", 1, 5, fnMsgBox);
    t.add("InputBox", 1, 7, fnInputBox);
    t.add("CreateObject", 1, 2, fnCreateObject);
    t.add("ScriptEngine", 0, 0, fnScriptEngine);
    t.add("ScriptEngineMajorVersion", 0, 0, fnMajor);
    t.add("ScriptEngineMinorVersion", 0, 0, fnMinor);
    t.add("ScriptEngineBuildVersion", 0, 0, fnBuild);
    t.add("RGB", 3, 3, fnRGB);
    t.add("GetLocale", 0, 0, fnGetLocale);
    t.add("SetLocale", 0, 1, fnSetLocale);
}

} // namespace vbs
