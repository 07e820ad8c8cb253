#include "platform/vbscript/builtins.h"

namespace vbs {

void registerDateFunctions(BuiltinTable&) {}

} // namespace vbs
