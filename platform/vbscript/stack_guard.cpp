#include "platform/vbscript/stack_guard.h"

#include <pthread.h>

namespace vbs {

namespace {
constexpr long SafetyMargin = 256 * 1024;

// The lowest usable address of this thread's stack (it grows downwards).
const char* stackLimit()
{
    thread_local const char* limit = []() -> const char* {
        pthread_attr_t attr;
        void* base = nullptr;
        size_t size = 0;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstack(&attr, &base, &size);
            pthread_attr_destroy(&attr);
        }
        if (!base) { // unknown: assume 1 MB below here
            char here;
            return &here - 1024 * 1024 + SafetyMargin;
        }
        return static_cast<const char*>(base) + SafetyMargin;
    }();
    return limit;
}
} // namespace

bool stackIsLow()
{
    char here;
    return &here < stackLimit();
}

} // namespace vbs
