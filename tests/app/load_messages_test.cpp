// A rule file the program refuses to read (past the size limit, not a regular
// file) is named in a message box when the program starts: the debug log that
// also says so is deleted by the next generation. Content the loaders pass
// over, and a file that is not there, load without a word.
#include "tests/support/program_window.h"

#include <sys/stat.h>

namespace {

enum class Change { Missing, Written, Oversized, Fifo, Folder };

struct FileChange {
    const char* file;
    Change change;
    QByteArray content;
};

struct RuleFileCase {
    const char* what;
    std::vector<FileChange> changes;
    const char* named; // the message's line; nullptr: no message
};

class LoadMessages : public ProgramWindow, public ::testing::WithParamInterface<RuleFileCase> {
protected:
    void SetUp() override
    {
        // The bundled rules in place, the case's files changed.
        const QString bundled = QStringLiteral(QV_SOURCE_DIR "/data/scriptInstall");
        install.makeFolder(QStringLiteral("scripts"));
        for (const QString& name : QDir(bundled).entryList(QDir::Files))
            QFile::copy(bundled + u'/' + name, install.path(QStringLiteral("scripts/") + name));
        for (const FileChange& c : GetParam().changes)
            apply(c);
        ProgramWindow::SetUp();
    }

    void apply(const FileChange& c)
    {
        const QString path = install.path(QStringLiteral("scripts/") + QLatin1String(c.file));
        QFile::remove(path);
        switch (c.change) {
        case Change::Missing:
            return;
        case Change::Fifo:
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            return;
        case Change::Folder:
            ASSERT_TRUE(QDir().mkdir(path));
            return;
        case Change::Written:
        case Change::Oversized:
            break;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        if (c.change == Change::Oversized)
            ASSERT_TRUE(file.resize(textfile::MaxReadBytes + 1));
    }
};

} // namespace

TEST_P(LoadMessages, OnlyAFileTheProgramRefusesIsNamed)
{
    const RuleFileCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const QStringList errors = install.lines(QStringLiteral("Debug.log")).filter(QStringLiteral("Loading: Error in "));
    if (!c.named) {
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        return;
    }
    ASSERT_EQ(boxes.prompts.size(), 1) << boxes.prompts.join(u'|').toStdString();
    EXPECT_TRUE(boxes.prompts[0].contains(QLatin1String(c.named))) << boxes.prompts[0].toStdString();
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Quorvane"));
    EXPECT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(RuleFiles, LoadMessages, ::testing::Values(
    // Passed over as the loaders read them.
    RuleFileCase{"an empty feat family file and a five-field feat selection line",
                 {{"extra_feats.txt", Change::Written, {}},
                  {"FeatSelection.txt", Change::Written, "Fighter::core:class:common\r\n"}}, nullptr},
    RuleFileCase{"empty and blank files",
                 {{"traits.txt", Change::Written, "\r\n   \r\n"}, {"synergy.txt", Change::Written, {}},
                  {"deity.txt", Change::Written, {}}, {"SpellChain.txt", Change::Written, "\r\n"}}, nullptr},
    RuleFileCase{"cut-short last records",
                 {{"feats.txt", Change::Written, "Alertness,t,0,,,\r\nDodge,t"},
                  {"synergy.txt", Change::Written, "Bluff,5,Diplomacy,2\r\nJump,5"},
                  {"alignment.txt", Change::Written, "Random,1,:N:\r\nGood,1"},
                  {"deity.txt", Change::Written, "Korv,a,b,:War:,:Warhammer:,:LN:\r\nMira,a"}}, nullptr},
    RuleFileCase{"numbers that are not numbers",
                 {{"feats.txt", Change::Written, "Alertness,t,many,,,\r\n"},
                  {"synergy.txt", Change::Written, "Bluff,five,Diplomacy,two\r\n"},
                  {"alignment.txt", Change::Written, "Random,yes,:N:\r\n"}}, nullptr},
    RuleFileCase{"control characters and links without a key",
                 {{"traits.txt", Change::Written, "Hu\x01man,Race,human.vbs\r\nFighter,Class,fighter.vbs,,20\r\n"},
                  {"FeatSelection.txt", Change::Written, "\x02::core:talent:common:Alertness\r\n"},
                  {"SpellChain.txt", Change::Written, ":Bless:,i|Prayer:Bane\r\n,r|Bane\r\n"}}, nullptr},
    RuleFileCase{"a missing deity file", {{"deity.txt", Change::Missing, {}}}, nullptr},
    // Refused by the program.
    RuleFileCase{"an oversized trait catalogue", {{"traits.txt", Change::Oversized, {}}},
                 "traits.txt: the file is larger than 4 MB"},
    RuleFileCase{"an oversized weapon file", {{"weapons.txt", Change::Oversized, {}}},
                 "weapons.txt: the file is larger than 4 MB"},
    RuleFileCase{"a FIFO feat family file", {{"extra_feats.txt", Change::Fifo, {}}},
                 "extra_feats.txt: the file is not a regular file"},
    RuleFileCase{"a folder named like the feat selection file", {{"FeatSelection.txt", Change::Folder, {}}},
                 "FeatSelection.txt: the file is not a regular file"}),
    [](const ::testing::TestParamInfo<RuleFileCase>& info) { return "case" + std::to_string(info.index); });
