#include "platform/vbscript/builtins.h"

namespace vbs {

void registerInteractionFunctions(BuiltinTable&) {}

} // namespace vbs
