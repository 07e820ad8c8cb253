#pragma once
// The limits of an engine's runs: the time-out of each outermost run and the
// memory cap of what its runs keep. Running code takes steps (statements,
// loop turns, calls, operators on texts, built-in calls, the tokens it
// compiles, the pieces of long built-ins); a step compares the watch's beat
// with the last one seen, and at a new beat the run looks at the clock and at
// the program's memory. The engine's texts, arrays and objects (with their
// compiled patterns), and the code and global names it keeps, are counted as
// they are made and let go (however short the runs), and a count past the
// cap has the next step look too. Arrays and texts of a size the script asks
// for, and the room a text built piece by piece grows into, are checked
// against the cap before they are made. Time spent waiting for the user
// (UserWait) does not count toward a time-out.
#include "platform/vbscript/run_watch.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace vbs {

class RunLimits {
public:
    using Clock = std::chrono::steady_clock;
    // The most the count of the engine's texts, arrays and objects (and the
    // code and names it keeps) may reach, and the most the program's memory
    // may grow for what its runs keep: that count as it stands, and besides it
    // the growth from each run's first look to its end that the count did not
    // grow by (never more than the program grew by), added up over the runs
    // (an engine keeps its globals from one run to the next, until it is
    // reset). What the engine made and the program has let go of since,
    // wherever, no longer counts.
    static constexpr std::int64_t MemoryCap = std::int64_t(512) << 20;
    // Smaller requests are not checked before they are made, only counted.
    static constexpr std::int64_t LargeRequest = std::int64_t(1) << 20;
    // Least time between two looks at the memory, which cost a system call
    // (without the watch's beat every step looks).
    static constexpr std::chrono::milliseconds MemoryLookInterval{4};
    // Units of text a long built-in works through between two steps.
    static constexpr std::int64_t UnitsPerStep = std::int64_t(1) << 16;

    RunLimits();
    RunLimits(const RunLimits&) = delete;
    RunLimits& operator=(const RunLimits&) = delete;
    ~RunLimits();

    // A run begins, with a deadline milliseconds from now (none when negative).
    void start(int milliseconds);
    // It ends: outside a run steps stop nothing. What the run kept counts
    // toward the cap of the runs after it.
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
    // Whether reserve(bytes) would pass.
    bool fits(std::int64_t bytes) { return bytes < LargeRequest || fitsLarge(bytes); }

    // Bytes the engine keeps besides its values until it is reset (compiled
    // code, global names) join the count of its texts, arrays and objects.
    void keep(std::int64_t bytes);

    // None while the run waits for the user.
    std::optional<Clock::time_point> deadline() const
    {
        return hasDeadline_ && waits_ == 0 ? std::optional<Clock::time_point>(deadline_) : std::nullopt;
    }
    // The run since start() timed out (perhaps where the error was dropped).
    bool timedOut() const { return timedOut_; }
    // Raises the time-out "Script timed out", which On Error cannot catch;
    // every later step of the run raises it too.
    [[noreturn]] void timeOutNow();

private:
    friend class UserWait;
    class Tally;

    void look();
    void reserveLarge(std::int64_t bytes);
    bool fitsLarge(std::int64_t bytes);
    // True when memory and more bytes besides are past the cap; the run's first
    // look sets its base.
    bool pastMemoryCap(std::int64_t memory, std::int64_t more);

    std::uint32_t seen_ = 0; // the beat last looked at
    bool running_ = false;
    bool hasDeadline_ = false;
    bool timedOut_ = false;
    RunLimits* outer_ = nullptr; // the run in progress on this thread when this one began
    int waits_ = 0;              // UserWaits open since the run began
    Clock::time_point deadline_;
    Clock::time_point nextMemoryLook_;
    std::int64_t memoryBase_ = -1; // the program's memory at the run's first look
    std::int64_t tallyBase_ = 0;   // the tally's bytes then
    std::int64_t kept_ = 0;        // the growth earlier runs kept beyond their tally's, never below 0
    Tally* tally_;                 // of the engine's texts, arrays and objects
};

// While one lives the thread waits for the user (MsgBox, InputBox, a box or
// dialog the program shows): the clocks of the runs in progress on it stop,
// and their deadlines move on by the time waited.
class UserWait {
public:
    UserWait();
    ~UserWait();
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;

private:
    RunLimits* innermost_; // the runs it stops: this one and those outside it
    RunLimits::Clock::time_point since_;
};

} // namespace vbs
