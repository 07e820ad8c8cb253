#include "platform/vbscript/run_clock.h"

#include "platform/vbscript/runtime.h"

#include <algorithm>

namespace vbs {

void RunClock::start(int milliseconds)
{
    hasDeadline_ = milliseconds >= 0;
    timedOut_ = false;
    deadline_ = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    steps_ = StepsPerRead;
}

void RunClock::read()
{
    steps_ = StepsPerRead;
    if (hasDeadline_ && Clock::now() > deadline_)
        timeOutNow();
}

void RunClock::timeOutNow()
{
    timedOut_ = true;
    Runtime::raiseTimeout();
}

} // namespace vbs
