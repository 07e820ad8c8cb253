// "Save Stat Block" onto a file that exists says that the block is added to
// it, and the user may step back.
#include "tests/desktop/desktop_window.h"
#include "tests/support/qt_print.h"

#include <QFile>

namespace {

// Answers every question with No.
struct AnswersNo : RecordedBoxes {
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        RecordedBoxes::show(prompt, buttons, title);
        return msgbox::No;
    }
};

struct Saving : DesktopWindow {
    QString cast() const { return install.path(QStringLiteral("statblocks/cast.rtf")); }
    QByteArray castBytes() const
    {
        QFile file(cast());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void save(const QString& path)
    {
        dialogs.answers.push_back(path);
        menu("mnuSaveStatBlock")->trigger();
    }
};

} // namespace

TEST_F(Saving, AddingToAnExistingFileSaysSoAndNoKeepsTheFile)
{
    generateNamed(QStringLiteral("Aelilas"));
    save(cast());
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    EXPECT_FALSE(dialogs.requests.back().overwritePrompt); // the question below replaces the dialog's own
    const QByteArray first = castBytes();

    generateNamed(QStringLiteral("Roriwin"));
    AnswersNo no;
    msgbox::setPresenter(&no);
    save(cast());
    msgbox::setPresenter(&boxes);
    ASSERT_EQ(no.prompts.size(), 1);
    EXPECT_EQ(no.prompts[0], QStringLiteral("cast.rtf already exists. Do you want to add this stat block to the end of it?"));
    EXPECT_EQ(no.lastButtons, msgbox::YesNo | msgbox::Question);
    EXPECT_EQ(castBytes(), first);

    save(cast());
    EXPECT_EQ(boxes.prompts.size(), 1);
    const QByteArray both = castBytes();
    EXPECT_TRUE(both.contains("Aelilas") && both.contains("Roriwin"));
}
