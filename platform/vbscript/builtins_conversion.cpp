#include "platform/vbscript/builtins.h"

namespace vbs {

void registerConversionFunctions(BuiltinTable&) {}

} // namespace vbs
