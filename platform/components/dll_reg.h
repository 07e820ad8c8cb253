#pragma once
// Runs a library's optional registration entry point ("DllRegisterServer" or
// "DllUnregisterServer", a C function without parameters) on a worker thread
// and waits for it a limited time. Results:
//   0 the worker did not start      1 the library did not load
//   2 no such export                3 Register: the entry point did not end in time
//   4 Register: the entry point ended   5 UnRegister: it ended
//   6 UnRegister: it did not end in time   7 the path is empty
// A worker that does not end in time is left running, never stopped; its
// library stays loaded until it returns. Used from one thread only.
#include <QString>
#include <chrono>

class clsDLLReg {
public:
    long Register(const QString& path);
    long UnRegister(const QString& path);

    // How long a call waits for the entry point (10000 ms unless changed).
    void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }

private:
    long run(const QString& path, const char* entryPoint, long ended, long timedOut);

    std::chrono::milliseconds limit_{10000};
};

// The single instance, created on first use.
clsDLLReg& DLLReg();
