#pragma once
// Parsed code texts kept for the program's life, keyed by their text: a script
// added again (to this engine or another) is not lexed and parsed again. Each
// caller gets its own unbound copy of the tree, so no run state is shared; an
// edited script is a new text and is parsed anew.
#include "platform/vbscript/parser.h"

#include <memory>

namespace vbs {

// A fresh, unbound unit of source; throws CompileError as parse() does. A text
// parsed anew counts its tokens and nodes as steps of the run; one longer than
// the whole cache is never kept.
std::unique_ptr<CodeUnit> parseCached(const QString& source, ParseMode mode, RunLimits* limits = nullptr);

} // namespace vbs
