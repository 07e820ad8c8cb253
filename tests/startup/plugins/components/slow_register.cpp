// Registration entry points that run far longer than any caller waits: a
// caller that waited for one would plainly take half a minute.
#include <chrono>
#include <thread>

extern "C" long DllRegisterServer()
{
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
}

extern "C" long DllUnregisterServer()
{
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
}
