// Registration entry points that take a second.
#include <chrono>
#include <thread>

extern "C" long DllRegisterServer()
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return 0;
}

extern "C" long DllUnregisterServer()
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return 0;
}
