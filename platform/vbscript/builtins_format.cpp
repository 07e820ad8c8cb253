#include "platform/vbscript/builtins.h"

namespace vbs {

void registerFormatFunctions(BuiltinTable&) {}

} // namespace vbs
