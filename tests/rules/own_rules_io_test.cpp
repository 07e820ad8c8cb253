// "Skyward" through the real "Generate NPC" button: its stat-block script
// writes files through "IO"; a write the program refuses does nothing, is
// logged, and the script goes on to show its block.
#include "core/files/text_file.h"
#include "tests/rules/own_rules_window.h"

namespace {

// The set's stat-block script with writes of its own before the block.
struct OwnRulesIO : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        QStringList script = *textfile::readLines(QStringLiteral(QV_SOURCE_DIR "/tests/rules/own_rules/statblock.vbs"));
        script.insert(script.indexOf(QStringLiteral("Sub LogbookEntry()")) + 1, QStringLiteral(R"(
    IO.SaveText "kept", "statblocks\crew.txt"
    IO.SaveText "#!/bin/sh", "Quorvane.cfg"
    IO.WriteToINI "Main", "Name", "Kel" & vbCrLf & "[Evil]", "statblocks\crew.ini")"));
        addRuleFile(QStringLiteral("statblock.vbs"), script);
    }
};

} // namespace

TEST_F(OwnRulesIO, ARefusedWriteIsLoggedAndTheBlockIsStillMade)
{
    const QStringList settings = install.lines(QStringLiteral("Quorvane.cfg"));
    generateRows(QStringLiteral("Aerin"), "Deckhand 1", 7);
    expectCleanRun("Aerin Deckhand 1");
    EXPECT_EQ(install.lines(QStringLiteral("statblocks/crew.txt")), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(install.lines(QStringLiteral("Quorvane.cfg")), settings);
    EXPECT_FALSE(install.exists(QStringLiteral("statblocks/crew.ini")));
    const QString log = install.lines(QStringLiteral("Debug.log")).join(u'\n');
    EXPECT_TRUE(log.contains(QStringLiteral("IO: Permission denied"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("IO: WriteToINI takes no line break"))) << log.toStdString();
}
