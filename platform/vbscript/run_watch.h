#pragma once
// While any script runs, a thread of its own beats every five milliseconds.
// Running code compares one number to see that time has passed, however long
// each of its statements takes; then it may look at the clock and the memory.
#include <atomic>
#include <cstdint>

namespace vbs::watch {

// Changes with every beat.
extern std::atomic<std::uint32_t> beats;

// While true no beat falls, so running code sees none (and no time-out).
// Set by tests whose outcome must not depend on when a beat falls.
extern std::atomic<bool> standStill;

// A run begins or ends; the beat goes while one is in progress on any thread.
void hold();
void release();
// False when the beat's thread could not be started.
bool beating();

// The program's resident memory that no file backs, in bytes; -1 where the
// system does not tell.
std::int64_t memoryNow();

} // namespace vbs::watch
