#pragma once
// Binds the names of a parsed code text to frame slots, globals, class members
// and built-ins, checks declarations, and makes its procedures, classes and
// top-level variables known as globals.
#include "platform/vbscript/ast.h"

namespace vbs {

class Runtime;

// Throws CompileError (for example 1041 "Name redefined"). hostProcedure: the
// procedure calling Execute/Eval, whose locals the text may use.
void bindUnit(CodeUnit& unit, Runtime& runtime, Procedure* hostProcedure);

// Points a unit bound for another engine at runtime's globals, when runtime's
// state gives the answers its binding took (else changes nothing in runtime and
// is false). Its nodes' caches start empty.
bool relinkUnit(CodeUnit& unit, Runtime& runtime);

// After a successful bind or relink: the unit's procedures, classes and
// variables become globals of the engine it is linked to; a procedure added
// again replaces the earlier one.
void installUnit(CodeUnit& unit);

} // namespace vbs
