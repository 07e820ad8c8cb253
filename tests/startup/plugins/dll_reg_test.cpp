// Running a library's registration entry points on a worker thread.
#include "platform/components/dll_reg.h"

#include <gtest/gtest.h>

namespace {

TEST(DllReg, ResultCodes)
{
    struct Case {
        const char* path;
        long registered;
        long unregistered;
    };
    const Case cases[] = {
        {"", 7, 7},
        {"/no/such/folder/none.so", 1, 1},
        {THROWING_BUILDER, 2, 2}, // no entry points
        {SAMPLE_BUILDER, 4, 5},
    };
    clsDLLReg reg;
    reg.setTimeLimit(std::chrono::hours(1)); // the entry points that end here do so at once
    for (const Case& c : cases) {
        EXPECT_EQ(reg.Register(QString::fromUtf8(c.path)), c.registered) << c.path;
        EXPECT_EQ(reg.UnRegister(QString::fromUtf8(c.path)), c.unregistered) << c.path;
    }
}

// The entry points never end: each call returns only as it does not wait for
// them. The program ends while they still run.
TEST(DllReg, EntryPointOverTheLimitIsLeftRunning)
{
    clsDLLReg reg;
    reg.setTimeLimit(std::chrono::milliseconds(50));
    EXPECT_EQ(reg.Register(QStringLiteral(SLOW_REGISTER)), 3);
    EXPECT_EQ(reg.UnRegister(QStringLiteral(SLOW_REGISTER)), 6);
}

} // namespace
