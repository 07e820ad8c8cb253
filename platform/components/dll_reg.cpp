#include "platform/components/dll_reg.h"

#include <QLibrary>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using EntryPoint = long (*)();

// What the worker and the waiting thread share.
struct Worker {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
};

// A library whose entry point outlived the wait. QLibrary's destructor leaves
// the library loaded, so nothing here runs at program exit.
struct Lingering {
    std::shared_ptr<Worker> worker;
    std::unique_ptr<QLibrary> library;
};

std::vector<Lingering>& lingering()
{
    static auto* list = new std::vector<Lingering>; // never destroyed: workers may outlive exit
    return *list;
}

bool isDone(Worker& worker)
{
    std::lock_guard guard(worker.lock);
    return worker.done;
}

// Unloads the libraries whose late entry points have returned since.
void releaseFinished()
{
    std::erase_if(lingering(), [](Lingering& entry) {
        if (!isDone(*entry.worker))
            return false;
        entry.library->unload();
        return true;
    });
}

std::shared_ptr<Worker> startWorker(EntryPoint entry)
{
    auto worker = std::make_shared<Worker>();
    std::thread([worker, entry] {
        try {
            entry();
        } catch (...) {
            // an exception may not leave the thread; the result only says it ended
        }
        {
            std::lock_guard guard(worker->lock);
            worker->done = true;
        }
        worker->finished.notify_all();
    }).detach();
    return worker;
}

} // namespace

long clsDLLReg::Register(const QString& path) { return run(path, "DllRegisterServer", 4, 3); }

long clsDLLReg::UnRegister(const QString& path) { return run(path, "DllUnregisterServer", 5, 6); }

long clsDLLReg::run(const QString& path, const char* entryPoint, long ended, long timedOut)
{
    releaseFinished();
    if (path.isEmpty())
        return 7;
    auto library = std::make_unique<QLibrary>(path);
    if (!library->load())
        return 1;
    const auto entry = reinterpret_cast<EntryPoint>(library->resolve(entryPoint));
    if (!entry) {
        library->unload();
        return 2;
    }
    std::shared_ptr<Worker> worker;
    try {
        worker = startWorker(entry);
    } catch (const std::system_error&) {
        library->unload();
        return 0;
    }
    std::unique_lock wait(worker->lock);
    if (worker->finished.wait_for(wait, limit_, [&] { return worker->done; })) {
        wait.unlock();
        library->unload();
        return ended;
    }
    wait.unlock();
    lingering().push_back({std::move(worker), std::move(library)});
    return timedOut;
}

clsDLLReg& DLLReg()
{
    static clsDLLReg reg;
    return reg;
}
