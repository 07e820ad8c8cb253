#include "platform/vbscript/builtins.h"

namespace vbs {

void registerConstants(BuiltinTable&) {}

} // namespace vbs
