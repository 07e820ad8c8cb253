#pragma once
// The bytes a script engine's texts, arrays and objects take, counted as they
// are made, grow and go. A value is charged to the tally of the run in
// progress on its thread when it is made (to none outside runs) and gives its
// bytes back to that tally when it goes, wherever that happens; a tally lives
// until its engine and every value charged to it are gone. An engine and its
// values stay on one thread.
#include <cstdint>

namespace vb {

class MemoryTally {
public:
    explicit MemoryTally(std::int64_t limit) noexcept : limit_(limit) {}
    MemoryTally(const MemoryTally&) = delete;
    MemoryTally& operator=(const MemoryTally&) = delete;

    // The tally values made now on this thread are charged to; null outside runs.
    static MemoryTally* current() noexcept { return current_; }
    static void setCurrent(MemoryTally* tally) noexcept { current_ = tally; }

    std::int64_t bytes() const noexcept { return bytes_; }
    bool pastLimit() const noexcept { return bytes_ > limit_; }

    // A value joins with its bytes, changes by some, and leaves with those it has.
    void join(std::int64_t bytes) noexcept
    {
        ++values_;
        change(bytes);
    }
    void change(std::int64_t bytes) noexcept
    {
        bytes_ += bytes;
        if (bytes_ > limit_)
            wentPastLimit();
    }
    void leave(std::int64_t bytes) noexcept
    {
        bytes_ -= bytes;
        if (--values_ == 0 && orphaned_)
            delete this;
    }
    // Its engine lets go of it: it goes with the last value charged to it.
    void orphan() noexcept
    {
        orphaned_ = true;
        if (values_ == 0)
            delete this;
    }

protected:
    virtual ~MemoryTally() = default;
    // At each change that leaves the count past the limit.
    virtual void wentPastLimit() noexcept = 0;

private:
    static inline thread_local MemoryTally* current_ = nullptr;
    std::int64_t bytes_ = 0;
    std::int64_t values_ = 0;
    const std::int64_t limit_;
    bool orphaned_ = false;
};

// What one value holds, charged to the current tally from when the value is
// made until it goes.
class MemoryCharge {
public:
    MemoryCharge() noexcept : tally_(MemoryTally::current())
    {
        if (tally_)
            tally_->join(0);
    }
    ~MemoryCharge()
    {
        if (tally_)
            tally_->leave(bytes_);
    }
    MemoryCharge(const MemoryCharge&) = delete;
    MemoryCharge& operator=(const MemoryCharge&) = delete;

    // The value holds bytes now.
    void set(std::int64_t bytes) noexcept
    {
        if (tally_)
            tally_->change(bytes - bytes_);
        bytes_ = bytes;
    }

private:
    MemoryTally* const tally_;
    std::int64_t bytes_ = 0;
};

} // namespace vb
