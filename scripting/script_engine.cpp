#include "scripting/script_engine.h"

vbs::Engine& ScriptEngine()
{
    static vbs::Engine engine;
    return engine;
}
