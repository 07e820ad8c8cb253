#pragma once
// Builds the statement tree of a code text. Names are left unbound; the
// compiler binds them.
#include "platform/vbscript/ast.h"
#include "platform/vbscript/lexer.h"

namespace vbs {

enum class ParseMode {
    Program,    // a whole code text: statements, procedures and classes
    Expression, // Eval: one expression
};

// Parses source into unit (statements into unit.topLevel); throws CompileError.
// Each token and each node is a step of the run.
void parse(const QString& source, ParseMode mode, CodeUnit& unit, RunLimits* limits = nullptr);

} // namespace vbs
