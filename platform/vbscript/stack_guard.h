#pragma once
// Deep recursion (script procedures calling themselves, deeply nested source
// text) must end in error 28 "Out of stack space", not in a crash: the native
// stack left on this thread is checked before each nested call.
namespace vbs {

// True when less than the safety margin of this thread's stack is left.
bool stackIsLow();

} // namespace vbs
