#include "platform/vbscript/stack_guard.h"

#include <pthread.h>

namespace vbs {

namespace {
// Room kept for what runs between two checks (the parser caps nesting, so one
// statement or expression cannot use more than a fraction of this).
constexpr long SafetyMargin = 1024 * 1024;

// The lowest usable address of this thread's stack (it grows downwards).
const char* findStackLimit()
{
    pthread_attr_t attr;
    void* base = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstack(&attr, &base, &size);
        pthread_attr_destroy(&attr);
    }
    if (!base) { // unknown: assume 2 MB below here
        const char* here = static_cast<const char*>(__builtin_frame_address(0));
        return here - 2 * 1024 * 1024 + SafetyMargin;
    }
    return static_cast<const char*>(base) + SafetyMargin;
}

// Found on a thread's first check; a plain pointer, so reading it needs no guard.
thread_local const char* stackLimit = nullptr;
} // namespace

bool stackIsLow()
{
    char here;
    if (!stackLimit)
        stackLimit = findStackLimit();
    return &here < stackLimit;
}

} // namespace vbs
