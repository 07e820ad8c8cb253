#include "scripting/script_engine.h"

namespace {
vbs::Engine& speakingVBScript(vbs::Engine& engine)
{
    engine.setLanguage(QStringLiteral("VBScript"));
    return engine;
}
} // namespace

vbs::Engine& ScriptEngine()
{
    static vbs::Engine engine;
    static vbs::Engine& ready = speakingVBScript(engine);
    return ready;
}
