#pragma once
// The time-out of a run. Long loops (statements, compiling, built-ins working
// through long texts and big arrays) count their steps; the clock is read once
// every so many steps, so a check costs a decrement.
#include <chrono>
#include <optional>

namespace vbs {

class RunClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int StepsPerRead = 2048;

    // Counts toward a deadline milliseconds from now (none when negative).
    void start(int milliseconds);
    // Outside a run steps never time out.
    void stop() { hasDeadline_ = false; }

    // n steps of a long loop; past the deadline this raises the time-out.
    void step(int n = 1)
    {
        steps_ -= n;
        if (steps_ <= 0)
            read();
    }
    std::optional<Clock::time_point> deadline() const
    {
        return hasDeadline_ ? std::optional<Clock::time_point>(deadline_) : std::nullopt;
    }
    // The run since start() timed out (perhaps where the error was dropped).
    bool timedOut() const { return timedOut_; }
    // Raises the time-out "Script timed out", which On Error cannot catch.
    [[noreturn]] void timeOutNow();

private:
    void read();

    int steps_ = StepsPerRead;
    bool hasDeadline_ = false;
    bool timedOut_ = false;
    Clock::time_point deadline_;
};

} // namespace vbs
