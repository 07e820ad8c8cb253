#pragma once
// New RegExp: Pattern, Global, IgnoreCase, Multiline, Test, Replace, Execute
// (Matches, Match, SubMatches), on PCRE2; searches stop at the runtime's time-out.
#include "platform/vb/object.h"

#include <memory>

namespace vbs {

class Runtime;

vb::ObjectRef makeRegExp(std::weak_ptr<Runtime> runtime);

} // namespace vbs
