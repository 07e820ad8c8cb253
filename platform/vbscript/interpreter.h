#pragma once
// Runs compiled code: statements, expressions, calls with ByRef arguments,
// error handling with On Error Resume Next.
#include "platform/vb/variant.h"
#include "platform/vbscript/ast.h"

namespace vbs {

class ClassInstance;
class Runtime;

// One running procedure (or top-level code).
struct Frame {
    Runtime& rt;
    const Procedure& proc;
    vb::Variant** vars; // each points at the frame's own storage or, for ByRef, the caller's
    ClassInstance* me;
    Frame* outer; // Execute/Eval inside a procedure: that procedure's frame
    bool resumeNext = false;
};

// Calls a procedure; each argument points at the caller's storage (ByRef) or a temporary.
vb::Variant callProcedure(Runtime& rt, const Procedure& proc, ClassInstance* me, vb::ArgList args);

// Runs a unit's top-level statements. outer/me: the frame that called Execute.
void runTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me);

// The value of an Eval unit (one expression).
vb::Variant evalTopLevel(Runtime& rt, const CodeUnit& unit, Frame* outer, ClassInstance* me);

} // namespace vbs
