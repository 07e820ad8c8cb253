// Rich-text box: replacing the text leaves the scroll bar and the layout
// width as the new text needs them, whatever the text before it needed; a
// text set again shows as if read afresh.
#include "platform/forms/forms.h"
#include "platform/forms/rich_text_box.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString rtfOfLines(int lines)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi ");
    for (int i = 0; i < lines; ++i)
        rtf += QStringLiteral("Line %1 of a block that is long enough to wrap at this width\\par ").arg(i);
    return rtf + u'}';
}

struct Replacing {
    int linesBefore;
    int linesAfter;
    bool barAfter;
};

} // namespace

TEST(RichTextBoxTest, ReplacedTextGetsTheScrollBarAndWidthItNeeds)
{
    const Replacing cases[] = {
        {2, 60, true},   // the bar comes
        {60, 60, true},  // the bar stays
        {60, 2, false},  // the bar goes and the text takes its room
        {2, 2, false},
        {60, 0, false}, // one short line in the default size: as high as the emptied text
    };
    for (const Replacing& c : cases) {
        SCOPED_TRACE(testing::Message() << c.linesBefore << " then " << c.linesAfter << " lines");
        QWidget window;
        forms::Form form(&window);
        auto& box = form.add<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"));
        box.widget()->setGeometry(0, 0, 300, 200);
        window.resize(300, 200);
        window.show();
        box.setTextRTF(rtfOfLines(c.linesBefore));
        QCoreApplication::processEvents();
        box.setTextRTF(c.linesAfter > 0 ? rtfOfLines(c.linesAfter) : QStringLiteral("{\\rtf1\\ansi\\fs17 Line 0 of a block\\par }"));
        QCoreApplication::processEvents();

        QTextEdit& edit = *box.textEdit();
        EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(edit.verticalScrollBar()->isVisible(), c.barAfter);
        EXPECT_EQ(edit.verticalScrollBar()->maximum() > 0, c.barAfter);
        EXPECT_EQ(int(edit.document()->pageSize().width()), edit.viewport()->width());
        EXPECT_TRUE(box.Text().startsWith(QStringLiteral("Line 0 of a block")));
    }
}

namespace {

// What happens to a box between two settings of an RTF text.
struct Between {
    const char* name;
    std::function<void(forms::RichTextBox&)> act;
};

struct Shown {
    QString rtf;
    QString html;
    int anchor;
    int position;
    int scrolled;
    bool boldCaret;
};

Shown shown(const forms::RichTextBox& box)
{
    const QTextEdit& edit = *box.textEdit();
    return {box.TextRTF(), edit.document()->toHtml(), edit.textCursor().anchor(), edit.textCursor().position(),
            edit.verticalScrollBar()->value(), edit.textCursor().charFormat().fontWeight() >= QFont::Bold};
}

} // namespace

// Setting a text again, or the text the box reads back as, shows what a box
// that reads it afresh shows, whatever happened in between.
TEST(RichTextBoxTest, TextSetAgainShowsWhatAFreshReadShows)
{
    const QString block = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                                         "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\fs17 \\b Name\\b0\\par ")
                          + rtfOfLines(40).mid(12).replace(QLatin1String("Line 3 "), QLatin1String("\\cf1 Line 3\\cf0 "));
    const Between cases[] = {
        {"nothing", [](forms::RichTextBox&) {}},
        {"scrolled and selected",
         [](forms::RichTextBox& box) {
             box.textEdit()->verticalScrollBar()->setValue(40);
             box.setSelStart(5);
             box.setSelLength(20);
         }},
        {"a word typed", [](forms::RichTextBox& box) { box.setSelText(QStringLiteral("typed")); }},
        {"a selection made bold",
         [](forms::RichTextBox& box) {
             box.setSelStart(5);
             box.setSelLength(20);
             box.setSelBold(true);
         }},
        {"bold at the caret", [](forms::RichTextBox& box) { box.setSelBold(true); }},
        {"an indent", [](forms::RichTextBox& box) { box.setSelIndent(720); }},
        {"another font for the box", [](forms::RichTextBox& box) { box.widget()->setFont(QFont(QStringLiteral("Courier"), 14)); }},
        {"plain text", [](forms::RichTextBox& box) { box.setText(QStringLiteral("plain")); }},
    };
    // A text whose default font is not the one the box writes reads back as
    // another document.
    const QString otherDefault = QString(block).replace(QLatin1String("Arial"), QLatin1String("Courier"));
    for (const QString& text : {block, otherDefault}) {
        for (const bool readBack : {false, true}) {
            for (const Between& c : cases) {
                SCOPED_TRACE(testing::Message() << c.name << (readBack ? ", its read-back text" : ", the same text")
                                                << (text == block ? "" : ", another default font"));
                QWidget window;
                forms::Form form(&window);
                auto& box = form.add<forms::RichTextBox>(QStringLiteral("rtfNPCStatBlock"));
                auto& fresh = form.add<forms::RichTextBox>(QStringLiteral("fresh"));
                for (forms::RichTextBox* b : {&box, &fresh})
                    b->widget()->setGeometry(0, 0, 300, 200);
                window.resize(600, 200);
                window.show();
                int changes = 0;
                box.Change = [&] { ++changes; };

                box.setTextRTF(text);
                const QString again = readBack ? box.TextRTF() : text;
                c.act(box);
                changes = 0;
                box.setTextRTF(again);
                fresh.setTextRTF(again);
                QCoreApplication::processEvents();

                const Shown got = shown(box);
                const Shown want = shown(fresh);
                EXPECT_EQ(got.rtf, want.rtf);
                EXPECT_EQ(got.html, want.html);
                EXPECT_EQ(got.anchor, want.anchor);
                EXPECT_EQ(got.position, want.position);
                EXPECT_EQ(got.scrolled, want.scrolled);
                EXPECT_EQ(got.boldCaret, want.boldCaret);
                EXPECT_EQ(changes, 1);
            }
        }
    }
}
