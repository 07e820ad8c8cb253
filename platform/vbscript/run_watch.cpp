#include "platform/vbscript/run_watch.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__linux__)
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#endif

namespace vbs::watch {

std::atomic<std::uint32_t> beats{0};
std::atomic<bool> standStill{false};

namespace {

constexpr std::chrono::milliseconds BeatInterval{5};
// Beats without a run before the thread sleeps until the next one.
constexpr int IdleBeats = 50;

std::atomic<int> runs{0};
std::atomic<bool> started{false};
std::atomic<bool> failed{false};

struct Rest {
    std::mutex mutex;
    std::condition_variable wake;
};

// Never destroyed: the thread may rest on it while the program exits.
Rest* rest = new Rest;

void beat()
{
    int idle = 0;
    for (;;) {
        if (runs.load() > 0) {
            idle = 0;
        } else if (++idle > IdleBeats) {
            std::unique_lock lock(rest->mutex);
            rest->wake.wait(lock, [] { return runs.load() > 0; });
            idle = 0;
        }
        std::this_thread::sleep_for(BeatInterval);
        if (!standStill.load(std::memory_order_relaxed))
            beats.fetch_add(1, std::memory_order_relaxed);
    }
}

#if defined(__linux__)
int openStatm() { return ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC); }

int statm = openStatm();

// A forked child has no beat and memory of its own: it starts afresh.
[[maybe_unused]] const int forkHandled = pthread_atfork(nullptr, nullptr, [] {
    started = false;
    rest = new Rest;
    if (statm >= 0)
        ::close(statm);
    statm = openStatm();
});
#endif

} // namespace

void hold()
{
    if (runs.fetch_add(1) != 0)
        return;
    std::lock_guard lock(rest->mutex);
    if (!started && !failed) {
        try {
            std::thread(beat).detach();
            started = true;
        } catch (const std::system_error&) {
            failed = true;
        }
    }
    rest->wake.notify_one();
}

void release() { runs.fetch_sub(1); }

bool beating() { return started && !failed; }

std::int64_t memoryNow()
{
#if defined(__linux__)
    char text[128];
    const ssize_t n = statm < 0 ? -1 : ::pread(statm, text, sizeof text - 1, 0);
    if (n <= 0)
        return -1;
    text[n] = '\0';
    long long size = 0, resident = 0, shared = 0;
    if (std::sscanf(text, "%lld %lld %lld", &size, &resident, &shared) != 3)
        return -1;
    static const long long pageSize = ::sysconf(_SC_PAGESIZE);
    return (resident - shared) * pageSize;
#else
    return -1;
#endif
}

} // namespace vbs::watch
