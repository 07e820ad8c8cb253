#include "platform/vbscript/engine.h"

#include <gtest/gtest.h>

// Engines made after the host sets its defaults draw on them; earlier ones keep theirs.
TEST(HostDefaults, NewEnginesTakeTheHostsRandomSourceAndDialogs)
{
    vbs::EngineServices saved = vbs::EngineServices::hostDefaults();
    vbs::Engine before;
    vbs::EngineServices::hostDefaults().random = [] { return 0.25; };
    QString shown;
    vbs::EngineServices::hostDefaults().msgBox = [&](const QString& prompt, int, const QString&) {
        shown = prompt;
        return 6;
    };

    vbs::Engine after;
    EXPECT_DOUBLE_EQ(after.eval(QStringLiteral("Rnd")).toDouble(), 0.25);
    EXPECT_EQ(after.eval(QStringLiteral("MsgBox(\"hello\", vbYesNo)")).toLong(), 6);
    EXPECT_EQ(shown, "hello");
    EXPECT_NE(before.eval(QStringLiteral("Rnd")).toDouble(), 0.25);

    vbs::EngineServices::hostDefaults() = saved;
}
