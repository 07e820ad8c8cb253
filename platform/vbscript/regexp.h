#pragma once
// New RegExp: Pattern, Global, IgnoreCase, Multiline, Test, Replace, Execute
// (Matches, Match, SubMatches), on QRegularExpression.
#include "platform/vb/object.h"

namespace vbs {

vb::ObjectRef makeRegExp();

} // namespace vbs
