// The rich-text editor on a plain form with dialogs that answer from a queue:
// documents, the undo history, style buttons and their pictures, dialogs and
// saved properties.
#include "core/message_box.h"
#include "encounter/editor/ms_editor.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/rich_text_box.h"
#include "tests/startup/install_folder.h"

#include <QAction>
#include <QHash>
#include <QImage>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class Dialogs : public forms::DialogBackend {
public:
    std::deque<QString> files;
    std::optional<QColor> colour;
    std::optional<QFont> chosenFont;
    std::vector<FileRequest> requests;

    std::optional<FileAnswer> file(const FileRequest& request) override
    {
        requests.push_back(request);
        if (files.empty())
            return std::nullopt;
        FileAnswer answer{{files.front()}, 1};
        files.pop_front();
        return answer;
    }
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return colour; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return chosenFont; }
    std::optional<PrintAnswer> print(const PrintRequest&) override { return std::nullopt; }
    std::optional<PageAnswer> pageSetup(QWidget*) override { return std::nullopt; }
};

class Boxes : public msgbox::Presenter {
public:
    int show(const QString& prompt, int, const QString&) override
    {
        prompts << prompt;
        return msgbox::OK;
    }
    QStringList prompts;
};

struct Editor : ::testing::Test {
    InstallFolder install;
    Dialogs dialogs;
    Boxes boxes;
    QWidget window;
    forms::Form form{&window};
    msEditor& editor = form.add<msEditor>(QStringLiteral("EDEdit"));

    void SetUp() override
    {
        forms::setDialogBackend(&dialogs);
        msgbox::setPresenter(&boxes);
        editor.InitProperties();
    }
    void TearDown() override
    {
        forms::setDialogBackend(nullptr);
        msgbox::setPresenter(nullptr);
    }
    void click(const char* key) { editor.tlbar_ButtonClick(QString::fromLatin1(key)); }
    bool enabled(const char* key) const { return editor.button(QString::fromLatin1(key))->isEnabled(); }
    bool pressed(const char* key) const { return editor.button(QString::fromLatin1(key))->isChecked(); }
    void select(int start, int length)
    {
        editor.msEdit().setSelStart(start);
        editor.msEdit().setSelLength(length);
    }
};

} // namespace

TEST_F(Editor, ANewEditorHasTwentyFivePlacesAndItsChangeButtonsOff)
{
    int buttons = 0;
    for (QAction* action : editor.tlbar()->actions())
        buttons += action->isSeparator() ? 0 : 1;
    EXPECT_EQ(editor.tlbar()->actions().size(), 25);
    EXPECT_EQ(buttons, 19);
    for (const char* key : {"Cut", "Copy", "Paste", "Undo", "Redo", "Save"})
        EXPECT_FALSE(enabled(key)) << key;
    EXPECT_EQ(editor.button(QStringLiteral("Color"))->toolTip(), "Font Color");
    EXPECT_EQ(editor.msEdit().SelFontName().value_or(QString()), "Tahoma");
    EXPECT_EQ(editor.msEdit().SelFontSize().value_or(0), 10);
    EXPECT_EQ(editor.BackColor(), 0xC0FFFF);
}

TEST_F(Editor, EveryButtonShowsAPictureOfItsOwn)
{
    QHash<QByteArray, QString> seen; // picture bytes, key
    for (QAction* action : editor.tlbar()->actions()) {
        if (action->isSeparator())
            continue;
        const QImage picture = action->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull()) << action->objectName().toStdString();
        const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes)) << action->objectName().toStdString() << " looks like "
                                           << seen.value(bytes).toStdString();
        seen.insert(bytes, action->objectName());
    }
}

TEST_F(Editor, UndoAndRedoWalkTheHistoryAndRedoStopsAtTheNewest)
{
    editor.setText(QStringLiteral("a"));
    editor.setText(QStringLiteral("ab"));
    click("Undo");
    click("Undo");
    EXPECT_EQ(editor.Text(), "");
    click("Undo"); // at entry 0 nothing happens
    EXPECT_EQ(editor.Text(), "");
    click("Redo");
    click("Redo");
    EXPECT_EQ(editor.Text(), "ab");
    click("Redo");
    EXPECT_EQ(editor.Text(), "ab");
    EXPECT_TRUE(enabled("Undo") && enabled("Redo") && enabled("Save"));

    click("Undo");
    editor.setText(QStringLiteral("ac")); // overwrites the entry above
    click("Redo");
    EXPECT_EQ(editor.Text(), "ac");
}

TEST_F(Editor, AFullHistoryDropsItsOldestEntry)
{
    for (int i = 1; i <= 1002; ++i)
        editor.setText(QString::number(i));
    EXPECT_EQ(editor.UndoPosition, 1000);
    click("Undo");
    EXPECT_EQ(editor.Text(), "1001");
    for (int i = 0; i < 999; ++i)
        click("Undo");
    EXPECT_EQ(editor.Text(), "");
}

TEST_F(Editor, SaveAsksOncePerChangeAndALoadCountsAsAChange)
{
    const QString report = install.path(QStringLiteral("report.rtf"));
    editor.setText(QStringLiteral("Orcs"));
    dialogs.files.push_back(report);
    editor.SaveNow();
    editor.SaveNow();
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests.back().filters.front().pattern, "*.rtf");
    EXPECT_TRUE(editor.DocumentSaved);

    editor.setText(QString());
    editor.MSLoad(report);
    EXPECT_EQ(editor.Text(), "Orcs");
    EXPECT_FALSE(editor.DocumentSaved);
    editor.SaveNow(); // cancelled
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_FALSE(editor.DocumentSaved);
    EXPECT_TRUE(boxes.prompts.isEmpty());
}

TEST_F(Editor, SaveWritesTheNameAsTyped)
{
    for (const char* typed : {"guards", "watch.txt", "gate.RTF"}) {
        editor.setText(QString::fromLatin1(typed)); // a change: Save asks for a name
        dialogs.files.push_back(install.path(QString::fromLatin1(typed)));
        editor.SaveNow();
        EXPECT_TRUE(install.exists(QString::fromLatin1(typed))) << typed;
        EXPECT_TRUE(dialogs.requests.back().defaultExt.isEmpty()) << typed;
    }
    EXPECT_FALSE(install.exists(QStringLiteral("guards.rtf")));
}

TEST_F(Editor, OpenRequiresAnExistingFileButSaveDoesNot)
{
    const QString notes = install.path(QStringLiteral("notes.txt"));
    install.write(QStringLiteral("notes.txt"), {QStringLiteral("plain notes")});
    dialogs.files.push_back(notes);
    editor.msOpen();
    EXPECT_EQ(editor.Text().trimmed(), "plain notes");
    EXPECT_TRUE(dialogs.requests.back().mustExist);
    EXPECT_FALSE(enabled("Save"));
    editor.setText(QStringLiteral("changed"));
    EXPECT_TRUE(enabled("Save"));
    editor.SaveNow();
    EXPECT_FALSE(dialogs.requests.back().mustExist);

    editor.MSLoad(install.path(QStringLiteral("missing.rtf")));
    EXPECT_EQ(boxes.prompts.size(), 1);
    EXPECT_EQ(editor.Text(), "changed");
}

TEST_F(Editor, StyleButtonsFollowTheSelection)
{
    editor.setText(QStringLiteral("bold plain"));
    select(0, 4);
    click("Bold");
    EXPECT_TRUE(editor.BoldOn);
    select(0, 10);
    editor.SetButtons();
    EXPECT_FALSE(pressed("Bold"));
    EXPECT_FALSE(editor.BoldOn);
    click("Bold");
    EXPECT_EQ(editor.msEdit().SelBold(), std::optional<bool>(true));

    editor.setText(QStringLiteral("left\ncentred"));
    select(6, 2);
    click("Center");
    select(0, 8);
    editor.SetButtons();
    EXPECT_TRUE(pressed("Center"));
    EXPECT_FALSE(pressed("Left") || pressed("Right"));
}

TEST_F(Editor, CancelledColourAndFontDialogsChangeNothing)
{
    editor.setText(QStringLiteral("text"));
    select(0, 4);
    click("Color");
    click("Font");
    EXPECT_EQ(editor.msEdit().SelColor(), std::optional<forms::ColorRef>(0));
    EXPECT_EQ(editor.msEdit().SelFontName(), std::optional<QString>(QStringLiteral("Tahoma")));

    dialogs.colour = QColor(255, 0, 0);
    click("Color");
    EXPECT_EQ(editor.msEdit().SelColor(), std::optional<forms::ColorRef>(0x0000FF));
}

TEST_F(Editor, ClipboardCarriesPlainText)
{
    editor.setText(QStringLiteral("cut me"));
    select(0, 3);
    click("Cut");
    EXPECT_EQ(editor.Text(), " me");
    EXPECT_TRUE(enabled("Paste"));
    select(3, 0);
    click("Paste");
    EXPECT_EQ(editor.Text(), " mecut");
}

TEST_F(Editor, SavedPropertiesKeepOnlyWhatDiffersFromTheDefaults)
{
    forms::PropertyBag bag;
    editor.setSave_Visible(false);
    editor.FontBold = true;
    editor.WriteProperties(bag, window.font());
    EXPECT_FALSE(bag.contains(QStringLiteral("Open_Visible")));
    EXPECT_TRUE(bag.contains(QStringLiteral("FontBold")));

    msEditor& copy = form.add<msEditor>(QStringLiteral("Copy"));
    copy.ReadProperties(bag, window.font());
    EXPECT_FALSE(copy.Save_Visible());
    EXPECT_TRUE(copy.FontBold);
    EXPECT_EQ(copy.Text(), editor.Text());
    EXPECT_EQ(copy.mDataField(), "");
}

// Open and MSLoad (the "ED" object's LoadFile) refuse a FIFO without waiting
// for a writer: the box says which file and why, and keeps its text. A
// document of any size is read whole.
TEST_F(Editor, OpenAndLoadRefuseFifosAndReadLargeDocuments)
{
    const QString fifo = install.path(QStringLiteral("pipe.rtf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "opened" : "loaded");
        editor.setText(QStringLiteral("kept"));
        boxes.prompts.clear();
        if (dialog) {
            dialogs.files.push_back(fifo);
            editor.msOpen();
        } else {
            editor.MSLoad(fifo);
        }
        ASSERT_EQ(boxes.prompts.size(), 1);
        EXPECT_TRUE(boxes.prompts[0].contains(fifo)) << boxes.prompts[0].toStdString();
        EXPECT_TRUE(boxes.prompts[0].contains(QLatin1String("is not a regular file"))) << boxes.prompts[0].toStdString();
        EXPECT_EQ(editor.Text(), "kept");
    }

    const QString big = install.path(QStringLiteral("big.txt"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray line(79, 'x');
        while (file.size() <= textfile::MaxReadBytes)
            file.write(line + '\n');
        file.write("the end\n");
    }
    boxes.prompts.clear();
    editor.MSLoad(big);
    EXPECT_TRUE(boxes.prompts.isEmpty());
    EXPECT_GT(editor.Text().size(), textfile::MaxReadBytes);
    EXPECT_TRUE(editor.Text().trimmed().endsWith(QLatin1String("the end")));
}
