#include "platform/vbscript/builtins.h"

namespace vbs {

void registerArrayFunctions(BuiltinTable&) {}

} // namespace vbs
