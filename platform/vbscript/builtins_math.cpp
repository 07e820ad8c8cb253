#include "platform/vbscript/builtins.h"

namespace vbs {

void registerMathFunctions(BuiltinTable&) {}

} // namespace vbs
