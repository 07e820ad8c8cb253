#pragma once
// Running the handlers that scripts registered for generation events, and a
// class's spell set-up procedure. Failures never reach the caller: each shows
// its "Bad ..." box and writes a "Bad Event:" line to the debug log.
#include "platform/vb/vb_rules.h"

#include <QString>

// Runs, in registry order, every handler whose event equals event (trimmed,
// case-insensitive), each in a fresh event engine holding only its own script
// file. The procedure gets both arguments when second is not empty, none when
// first is empty, else first alone. The first failure ends the event.
void RunEventScripts(const QString& event, const QString& first, const QString& second);

// Runs className & "SpellSetup"(caster level, slot) from the script of the
// last class slot holding className, in an engine of its own.
void RunSpellSetupScripts(const QString& label, const QString& className);

// Runs the spell set-up procedure of one class slot (0 to 10) in a fresh event
// engine; the race slot's procedure is named after its trait and takes no arguments.
void RunSSScript(vb::Integer slot);
