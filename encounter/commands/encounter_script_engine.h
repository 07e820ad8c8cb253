#pragma once
// The script engine of an encounter command: VBScript, reset, a time-out of
// 200000 ms, the run's "ED" with the shared "NPC", "Weapons", "Designer" and
// "Equipment", and the code of an entry's script file. The file name comes
// from the encounter files and must stay inside the rules folder: one that
// leaves it is refused with a VbError, which the command reports as it does a
// script error.
#include "platform/vb/object.h"

#include <QString>

namespace vbs {
class Engine;
}

constexpr int EncounterScriptTimeoutMs = 200000;

void PrepareEncounterEngine(vbs::Engine& engine, const vb::ObjectRef& ed, const QString& scriptFile);
