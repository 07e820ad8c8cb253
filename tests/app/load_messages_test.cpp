// A rule file that is there but cannot be used is named in a message box when
// the program starts: the debug log that also says so is deleted by the next
// generation. A file that is not there is skipped without a word, as ever.
#include "tests/support/program_window.h"

namespace {

enum class Change { Missing, Written, Oversized };

struct RuleFileCase {
    const char* file;
    Change change;
    QByteArray content;
    const char* named; // the message's line; nullptr: no message
};

class LoadMessages : public ProgramWindow, public ::testing::WithParamInterface<RuleFileCase> {
protected:
    void SetUp() override
    {
        // The bundled rules in place, one file of them changed.
        const QString bundled = QStringLiteral(QV_SOURCE_DIR "/data/scriptInstall");
        install.makeFolder(QStringLiteral("scripts"));
        for (const QString& name : QDir(bundled).entryList(QDir::Files))
            QFile::copy(bundled + u'/' + name, install.path(QStringLiteral("scripts/") + name));
        const RuleFileCase& c = GetParam();
        QFile file(install.path(QStringLiteral("scripts/") + QLatin1String(c.file)));
        if (c.change == Change::Missing) {
            ASSERT_TRUE(file.remove());
        } else {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.content);
            if (c.change == Change::Oversized)
                ASSERT_TRUE(file.resize(textfile::MaxReadBytes + 1));
        }
        file.close();
        ProgramWindow::SetUp();
    }
};

} // namespace

TEST_P(LoadMessages, AFileThatIsThereButUnusableIsNamed)
{
    const RuleFileCase& c = GetParam();
    if (!c.named) {
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        return;
    }
    ASSERT_EQ(boxes.prompts.size(), 1) << boxes.prompts.join(u'|').toStdString();
    EXPECT_TRUE(boxes.prompts[0].contains(QLatin1String(c.named))) << boxes.prompts[0].toStdString();
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Quorvane"));
}

INSTANTIATE_TEST_SUITE_P(RuleFiles, LoadMessages,
    ::testing::Values(RuleFileCase{"traits.txt", Change::Oversized, {}, "traits.txt: the file is larger than 4 MB"},
                      RuleFileCase{"traits.txt", Change::Written, {}, "traits.txt: the file holds no records"},
                      RuleFileCase{"traits.txt", Change::Written, "\r\n   \r\n", "traits.txt: the file holds no records"},
                      RuleFileCase{"weapons.txt", Change::Oversized, {}, "weapons.txt: the file is larger than 4 MB"},
                      RuleFileCase{"deity.txt", Change::Missing, {}, nullptr},
                      RuleFileCase{"weapons.txt", Change::Written, "Simple,Bludgeoning,0,wtMELEE Simple,Club,1,1d4,1d6,1,2,one handed melee\r\n", nullptr}));
