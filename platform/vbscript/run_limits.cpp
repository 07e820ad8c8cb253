#include "platform/vbscript/run_limits.h"

#include "platform/vb/memory_tally.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/runtime.h"

#include <algorithm>

namespace vbs {

namespace {
// The beat a run has seen; without the watch's beat one it never sees, so
// every step looks.
std::uint32_t beatNow()
{
    const std::uint32_t beat = watch::beats.load(std::memory_order_acquire);
    return watch::beating() ? beat : beat - 1;
}

// The innermost run in progress on this thread; through it the others.
// Trivially destroyed, as engines may run while the program exits.
thread_local RunLimits* innermostRun = nullptr;
} // namespace

// Past the cap it has the next step of its engine's run look.
class RunLimits::Tally final : public vb::MemoryTally {
public:
    explicit Tally(RunLimits& limits) : MemoryTally(MemoryCap), limits_(&limits) {}
    void disown() noexcept
    {
        limits_ = nullptr;
        orphan();
    }

private:
    void wentPastLimit() noexcept override
    {
        if (limits_)
            limits_->seen_ = beatNow() - 1;
    }

    RunLimits* limits_;
};

RunLimits::RunLimits() : tally_(new Tally(*this)) {}

RunLimits::~RunLimits()
{
    stop();
    tally_->disown();
}

void RunLimits::start(int milliseconds)
{
    if (!running_) {
        watch::hold();
        outer_ = innermostRun;
        innermostRun = this;
        vb::MemoryTally::setCurrent(tally_);
    }
    running_ = true;
    hasDeadline_ = milliseconds >= 0;
    timedOut_ = false;
    const Clock::time_point now = Clock::now();
    deadline_ = now + std::chrono::milliseconds(std::max(milliseconds, 0));
    nextMemoryLook_ = now;
    memoryBase_ = -1;
    seen_ = beatNow();
    if (tally_->bytes() + kept_ > MemoryCap)
        seen_ -= 1; // what earlier runs kept is past the cap: the first step looks
}

void RunLimits::stop()
{
    if (!running_)
        return;
    if (memoryBase_ >= 0) {
        const std::int64_t memory = watch::memoryNow();
        if (memory >= 0) {
            // No more than the program grew by: values let go of here give
            // their room to the allocator, which seldom hands it back.
            const std::int64_t grown = memory - memoryBase_;
            const std::int64_t uncounted = grown - (tally_->bytes() - tallyBase_);
            kept_ = std::max<std::int64_t>(0, kept_ + std::min(uncounted, std::max<std::int64_t>(grown, 0)));
        }
    }
    running_ = false;
    hasDeadline_ = false;
    for (RunLimits** run = &innermostRun; *run; run = &(*run)->outer_) {
        if (*run == this) {
            *run = outer_;
            break;
        }
    }
    vb::MemoryTally::setCurrent(innermostRun ? innermostRun->tally_ : nullptr);
    watch::release();
}

void RunLimits::look()
{
    seen_ = beatNow();
    if (!running_)
        return;
    const Clock::time_point now = Clock::now();
    if (hasDeadline_ && waits_ == 0 && now > deadline_)
        timeOutNow();
    if (tally_->pastLimit())
        Runtime::raiseMemoryCap();
    if (now >= nextMemoryLook_) {
        nextMemoryLook_ = now + MemoryLookInterval;
        if (pastMemoryCap(watch::memoryNow(), 0))
            Runtime::raiseMemoryCap();
    }
}

void RunLimits::reserveLarge(std::int64_t bytes)
{
    if (!fitsLarge(bytes))
        throw vb::VbError(7);
}

bool RunLimits::fitsLarge(std::int64_t bytes)
{
    return !running_ || (tally_->bytes() + bytes <= MemoryCap && !pastMemoryCap(watch::memoryNow(), bytes));
}

bool RunLimits::pastMemoryCap(std::int64_t memory, std::int64_t more)
{
    if (memory < 0)
        return false;
    if (memoryBase_ < 0) {
        memoryBase_ = memory;
        tallyBase_ = tally_->bytes();
    }
    return tallyBase_ + kept_ + memory + more - memoryBase_ > MemoryCap;
}

void RunLimits::keep(std::int64_t bytes) { tally_->change(bytes); }

void RunLimits::timeOutNow()
{
    timedOut_ = true;
    seen_ = beatNow() - 1; // the run is over: its next step raises the time-out again
    Runtime::raiseTimeout();
}

UserWait::UserWait() : innermost_(innermostRun), since_(RunLimits::Clock::now())
{
    for (RunLimits* run = innermost_; run; run = run->outer_)
        ++run->waits_;
}

UserWait::~UserWait()
{
    // The runs it stopped are those under it on this thread: still running.
    // A wait inside another (a box the program shows for the script's own
    // MsgBox) leaves the moving of the deadline to the outer one.
    const RunLimits::Clock::duration waited = RunLimits::Clock::now() - since_;
    for (RunLimits* run = innermost_; run; run = run->outer_) {
        if (--run->waits_ == 0)
            run->deadline_ += waited;
    }
}

} // namespace vbs
