#pragma once
// The limits of a run: its time-out and its memory cap. Running code takes
// steps (statements, loop turns, calls, operators on texts, built-in calls,
// the tokens it compiles, the pieces of long built-ins); a step compares the
// watch's beat with the last one seen, and at a new beat the run looks at the
// clock and at the program's memory. Arrays and texts of a size the script
// asks for are checked against the cap before they are made.
#include "platform/vbscript/run_watch.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace vbs {

class RunLimits {
public:
    using Clock = std::chrono::steady_clock;
    // How far the program's memory may grow during a run, from where it stood
    // at the run's first look.
    static constexpr std::int64_t MemoryCap = std::int64_t(512) << 20;
    // Smaller allocations are left to the next look.
    static constexpr std::int64_t LargeRequest = std::int64_t(1) << 20;
    // Least time between two looks at the memory, which cost a system call
    // (without the watch's beat every step looks).
    static constexpr std::chrono::milliseconds MemoryLookInterval{4};
    // Units of text a long built-in works through between two steps.
    static constexpr std::int64_t UnitsPerStep = std::int64_t(1) << 16;

    RunLimits() = default;
    RunLimits(const RunLimits&) = delete;
    RunLimits& operator=(const RunLimits&) = delete;
    ~RunLimits() { stop(); }

    // A run begins, with a deadline milliseconds from now (none when negative).
    void start(int milliseconds);
    // It ends: outside a run steps stop nothing.
    void stop();

    // A step of running code. At a new beat past the deadline it raises the
    // time-out; past the memory cap an "Out of memory" that ends the run.
    void step()
    {
        if (watch::beats.load(std::memory_order_relaxed) != seen_)
            look();
    }
    // Before bytes are allocated at once: raises 7 "Out of memory" when they
    // would take the run past its memory cap. Nothing was allocated, so the
    // script may go on past the error.
    void reserve(std::int64_t bytes)
    {
        if (bytes >= LargeRequest)
            reserveLarge(bytes);
    }

    std::optional<Clock::time_point> deadline() const
    {
        return hasDeadline_ ? std::optional<Clock::time_point>(deadline_) : std::nullopt;
    }
    // The run since start() timed out (perhaps where the error was dropped).
    bool timedOut() const { return timedOut_; }
    // Raises the time-out "Script timed out", which On Error cannot catch;
    // every later step of the run raises it too.
    [[noreturn]] void timeOutNow();

private:
    void look();
    void reserveLarge(std::int64_t bytes);
    // True when memory and more bytes besides are past the cap; the run's first
    // look sets its base.
    bool pastMemoryCap(std::int64_t memory, std::int64_t more);

    std::uint32_t seen_ = 0; // the beat last looked at
    bool running_ = false;
    bool hasDeadline_ = false;
    bool timedOut_ = false;
    Clock::time_point deadline_;
    Clock::time_point nextMemoryLook_;
    std::int64_t memoryBase_ = -1; // the program's memory at the run's first look
};

} // namespace vbs
