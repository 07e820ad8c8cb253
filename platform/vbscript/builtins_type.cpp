#include "platform/vbscript/builtins.h"

namespace vbs {

void registerTypeFunctions(BuiltinTable&) {}

} // namespace vbs
