// Registration entry points that never end: a caller that waited for one
// would never return.
#include <chrono>
#include <thread>

namespace {
[[noreturn]] void runForever()
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}
} // namespace

extern "C" long DllRegisterServer() { runForever(); }

extern "C" long DllUnregisterServer() { runForever(); }
