/*
 * Tests the file helpers against real files in temporary folders. Failures come back as VbError
 * numbers: 76 for a missing folder, and 75 for a path that is not a regular file or cannot be
 * written. For SaveTextFile, the same error is shown through the message-box presenter, which the
 * test swaps for a recorder. Fixed ability choices are checked through a fake control source. The
 * test clears the global choice table at the end so it does not leak into later tests.
 */
#include "core/files/files.h"
#include "core/fixed_ability_choices.h"
#include "core/message_box.h"
#include "core/shared_state.h"
#include "platform/vb/vb_error.h"
#include "tests/support/full_disk.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RecordingPresenter : public msgbox::Presenter {
public:
    // Always answers OK so the code under test carries on. It keeps every prompt but only the last
    // buttons and title.
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        prompts << prompt;
        this->buttons = buttons;
        this->title = title;
        return msgbox::OK;
    }
    QStringList prompts;
    int buttons = -1;
    QString title;
};

} // namespace

TEST(ReadWholeFile, ReadsTextAndNeverCreates)
{
    QTemporaryDir dir;
    writeBytes(dir.path() + "/a.vbs", "Sub X\r\nEnd Sub\r\n");
    // The bytes are not valid UTF-8, yet the single-byte é must still come back as é.
    writeBytes(dir.path() + "/old.txt", "caf\xE9");
    EXPECT_EQ(ReadWholeFile(dir.path() + "/a.vbs"), "Sub X\r\nEnd Sub\r\n");
    EXPECT_EQ(ReadWholeFile(dir.path() + "/old.txt"), QString::fromUtf8("café"));

    const QString missing = dir.path() + "/missing.vbs";
    // A missing file reads as empty text and must not be created by the read.
    EXPECT_EQ(ReadWholeFile(missing), "");
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(ReadWholeFile, MissingFolderOrUnreadablePathRaises)
{
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/statblock.vbs";
    // Opening a FIFO for reading would block until a writer appears, so the file type has to be
    // checked before any open.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const std::pair<QString, int> cases[] = {
        {dir.path() + "/nofolder/x.vbs", 76},
        {dir.path(), 75}, // a folder
        {fifo, 75},       // never waited on
    };
    for (const auto& [path, number] : cases) {
        try {
            ReadWholeFile(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), number) << path.toStdString();
        }
    }
    // A failed read must not create the missing folder.
    EXPECT_FALSE(QDir(dir.path() + "/nofolder").exists());
    try {
        ReadWholeFile(fifo);
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().contains("statblock.vbs' is not a regular file")) << e.description().toStdString();
    }
}

TEST(SaveTextFile, WritesTextWithLineEndOrReportsInABox)
{
    QTemporaryDir dir;
    RecordingPresenter presenter;
    msgbox::setPresenter(&presenter);

    const QString path = dir.path() + "/out.txt";
    // The older, longer content must be replaced completely: only "text" plus a CRLF line end
    // remains.
    writeBytes(path, "older and longer content");
    EXPECT_EQ(SaveTextFile(path, "text"), vb::True);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "text\r\n");
    EXPECT_TRUE(presenter.prompts.isEmpty());

    EXPECT_EQ(SaveTextFile(dir.path() + "/nofolder/out.txt", "text"), vb::False);
    EXPECT_EQ(presenter.prompts, QStringList{"Path not found"});
    EXPECT_EQ(presenter.buttons, msgbox::Exclamation);
    // The box title puts the error number before the program name.
    EXPECT_EQ(presenter.title, "76 - Quorvane");

    // A disk that fills up keeps the old text.
    presenter.prompts.clear();
    {
        // While the disk is full, the write fails with 75 and the file still holds the text saved
        // before.
        FullDisk full;
        EXPECT_EQ(SaveTextFile(path, "a text longer than the disk holds"), vb::False);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "text\r\n");
    EXPECT_EQ(presenter.prompts, QStringList{"Path/File access error"});
    EXPECT_EQ(presenter.title, "75 - Quorvane");
    msgbox::setPresenter(nullptr);
}

TEST(FileExists, OnlyNormalFilesCount)
{
    QTemporaryDir dir;
    writeBytes(dir.path() + "/feats.txt", "x");
    writeBytes(dir.path() + "/.hidden.txt", "x");
    QDir(dir.path()).mkdir("folder.txt");
    // Only regular, non-hidden files count. A wildcard in the last part matches regardless of
    // case, so f?ats.TXT finds feats.txt. A folder that matches a pattern does not count, and
    // neither does a pattern inside a missing folder.
    const std::pair<QString, vb::Integer> cases[] = {
        {dir.path() + "/feats.txt", vb::True},
        {dir.path() + "/missing.txt", vb::False},
        {dir.path() + "/folder.txt", vb::False},
        {dir.path(), vb::False},
        {dir.path() + "/.hidden.txt", vb::False},
        {dir.path() + "/*.txt", vb::True},
        {dir.path() + "/f?ats.TXT", vb::True},
        {dir.path() + "/*.vbs", vb::False},
        {dir.path() + "/folder*", vb::False},
        {dir.path() + "/nofolder/*.txt", vb::False},
        {"", vb::False},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(FileExists(path), expected) << path.toStdString();
}

namespace {
class FakeGainControls : public AbilityGainControls {
public:
    bool sgSystemTicked() const override { return ticked; }
    // Returns the six ability abbreviations by index from 0 to 5.
    QString statGainText(int index) const override { return QStringList{"Str", "Dex", "Con", "Int", "Wis", "Cha"}[index]; }
    bool ticked = false;
};
} // namespace

TEST(ReadFixedAbilityChoices, CopiesNamesOnlyWhileTicked)
{
    // Every entry is seeded with name "old" and a first value of 3, so the test can tell which
    // fields the read overwrites.
    for (ChoiceEntry& entry : FixedAbilityChoices)
        entry = {"old", 3, 0};
    FakeGainControls controls;
    // Unticked, the read must leave the names as they were.
    ReadFixedAbilityChoices(controls);
    EXPECT_EQ(FixedAbilityChoices[0].Name, "old");

    controls.ticked = true;
    ReadFixedAbilityChoices(controls);
    EXPECT_EQ(FixedAbilityChoices[0].Name, "Str");
    EXPECT_EQ(FixedAbilityChoices[5].Name, "Cha");
    EXPECT_EQ(FixedAbilityChoices[5].Value1, 3); // gain counts stay
    FixedAbilityChoices = {};
}
