// RTF into a text document and back out, as the stat-block box does.
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_tables.h"
#include "platform/richtext/rtf_writer.h"

#include "tests/support/qt_print.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Header shared by the reader tests: a font table with Arial as \f0, and a colour table whose
// empty first entry is followed by black, red, green and blue as \cf1 to \cf4.
const QString ConvertedHead = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\pard\\plain\\tx0");

// A QTextCursor reports the format of the character before its position, so placing it at position
// + 1 yields the format of the character at position. The const_cast is needed only because
// QTextCursor takes a non-const document; the cursor here just reads.
QTextCharFormat formatAt(const QTextDocument& doc, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Only direct children of the root frame are searched, so a table nested inside another frame is
// not found; returns nullptr when there is no table.
QTextTable* firstTable(const QTextDocument& doc)
{
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

} // namespace

TEST(RtfReader, ReadsConvertedStatBlocks)
{
    QTextDocument doc;
    rtf::read(ConvertedHead + QStringLiteral("\\fs17 Hi \\b1\\fs17 there\\b0\\plain\\cf1\r\n\\par \\f0\\fs36\\cf3 "
                                             "red\\'e9\\u8364?\\~x}"),
              doc);
    EXPECT_EQ(doc.toRawText(), QStringLiteral("Hi there\u2029red\u00e9\u20ac\u00a0x"));
    EXPECT_FALSE(formatAt(doc, 0).fontWeight() >= QFont::Bold);
    // Position 3 is the "t" of "there", which comes after \b1; position 0 is the "H" before it.
    EXPECT_TRUE(formatAt(doc, 3).fontWeight() >= QFont::Bold);
    EXPECT_EQ(formatAt(doc, 3).fontPointSize(), 8.5);
    // "Hi there" fills positions 0 to 7 and the paragraph break sits at 8, so 9 is the "r" of
    // "red", set in 18 pt, \cf3 green and \f0 Arial.
    EXPECT_EQ(formatAt(doc, 9).fontPointSize(), 18);
    EXPECT_EQ(formatAt(doc, 9).foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(formatAt(doc, 9).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
}

TEST(RtfReader, TablesAndSkippedGroups)
{
    QTextDocument doc;
    // The {\*\generator ...} group must be skipped entirely. \cellx2952 and \cellx5904 give two
    // columns, and the second \intbl row follows a \par after the first \row.
    rtf::read(ConvertedHead + QStringLiteral("{\\*\\generator hidden}\\fs17 top\\plain\\trowd\\clbrdrt\\brdrw15\\cellx2952"
                                             "\\cellx5904\\pard\\intbl\\fs17 a\\cell \\fs17 b\\cell \\row\r\n\\par "
                                             "\\intbl\\fs17 c\\cell \\row\\fs17 after}"),
              doc);
    QTextTable* table = firstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("b"));
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().block().text(), QStringLiteral("c"));
    EXPECT_FALSE(doc.toPlainText().contains(QLatin1String("hidden")));
    // Text after the last \row must still be read, landing after the table.
    EXPECT_TRUE(doc.toPlainText().endsWith(QLatin1String("after")));
}

TEST(RtfWriter, ArialBlockHeaderAndEnd)
{
    QTextDocument doc;
    rtf::read(ConvertedHead + QStringLiteral("\\fs17 Hi \\b1\\fs17 there\\b0\\plain\\cf1\r\n\\par \\fs17 Zo\\'eb \\u9731?"
                                             "\\i1\\fs17  end}"),
              doc);
    const QString rtf = rtf::write(doc);
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                                  "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
                                  "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 Hi \\b there\\par\r\n"
                                  "\\b0\\cf1 Zo\\'eb \\u9731?\\i  end\\i0\\cf0 \\par }"));
}

// Text and formats put into a document directly, written byte for byte:
// characters that need escaping amid plain runs, and formats that come back.
TEST(RtfWriter, EscapesAndRepeatedFormats)
{
    QTextDocument doc;
    // The document's default font becomes the header: Arial as \f0 and 8.5 pt written as \fs17.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    QTextCharFormat blue;
    blue.setForeground(QColor(0, 0, 255));
    cursor.insertText(QString::fromUtf8("a\\b{c}d\te\u2028f\u00a0g\x7fh\u0080i\u00e9j\u20ack\x01l\uFFFCm"));
    // Each switch between these runs must turn off what the last run set and turn on only what is
    // new, for example \b\cf0 going from red to bold. Red is written as \cf1 and blue as \cf2, the
    // order in which they first appear.
    for (const auto* format : {&bold, &red, &bold, &blue, &red})
        cursor.insertText(QStringLiteral("n"), *format);
    cursor.insertText(QStringLiteral("o"), QTextCharFormat());
    EXPECT_EQ(rtf::write(doc),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                             "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                             "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 a\\\\b\\{c\\}d\\tab e\\line f\\~g\x7fh\\u128?i\\'e9j"
                             "\\u8364?k\x01lm\\b n\\b0\\cf1 n\\b\\cf0 n\\b0\\cf2 n\\cf1 n\\cf0 o\\par }"));
}

TEST(RtfWriter, RoundTripKeepsTextFormatsAndTables)
{
    QTextDocument first;
    // The replacements add TIMES as \f3 and a fifth colour (1,2,3), so \f3 and \cf5 in the body
    // refer to them. The body also holds a braced group, an escaped backslash, superscript and
    // highlight.
    rtf::read(QString(ConvertedHead + QStringLiteral("\\f3\\cf5\\fs20 x\\plain\\cf1\\fs17 {a}\\\\\\super 2\\nosupersub "
                                             "\\highlight3 y\\highlight0\\plain\\trowd\\cellx2952\\cellx5904\\pard\\intbl "
                                             "\\fs17 a\\cell b\\cell \\row\\fs17 z}"))
                  .replace(QLatin1String("Arial;}}"), QLatin1String("Arial;}{\\f3\\fnil\\fcharset0 TIMES;}}"))
                  .replace(QLatin1String("255;}"), QLatin1String("255;\\red1\\green2\\blue3;}")),
              first);
    const QString once = rtf::write(first);
    QTextDocument second;
    rtf::read(once, second);
    EXPECT_EQ(second.toPlainText(), first.toPlainText());
    // Reading the written text back and writing it again must give the same text, so writing is
    // stable after one round.
    EXPECT_EQ(rtf::write(second), once);
    // Font numbers are reassigned when writing: the input's \f3 comes out as \f1.
    EXPECT_TRUE(once.contains(QLatin1String("{\\f1\\fnil\\fcharset0 TIMES;}")));
    EXPECT_EQ(formatAt(second, 0).foreground().color(), QColor(1, 2, 3));
    EXPECT_EQ(formatAt(second, 0).fontFamilies().toStringList(), QStringList{QStringLiteral("TIMES")});
    ASSERT_NE(firstTable(second), nullptr);
    EXPECT_EQ(firstTable(second)->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("b"));
    // Only one "\par }" may be written, and it must be at the very end, even with a table in the
    // body.
    EXPECT_EQ(once.count(QLatin1String("\\par }")), 1);
    EXPECT_TRUE(once.endsWith(QLatin1String("\\par }")));
}

TEST(RtfTables, HeaderAndRenumbering)
{
    // Header with two fonts, where \f3 has no \fcharset, and a colour table with one colour after
    // the empty entry.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f3\\fnil Times;}}\r\n"
                                       "{\\colortbl ;\\red1\\green2\\blue3;}\r\n\\f3\\cf1 x\\fs3\\f0 y}");
    const rtf::HeaderTables header = rtf::readHeader(rtf);
    EXPECT_EQ(header.fonts.value(3), QStringLiteral("Times"));
    ASSERT_EQ(header.colours.size(), 2u);
    // The empty first slot of the colour table reads as an invalid QColor, which keeps the later
    // indexes matching \cf numbers.
    EXPECT_FALSE(header.colours[0].isValid());
    EXPECT_EQ(header.colours[1], QColor(1, 2, 3));
    // bodyStart is the offset just past the header tables, where the body text begins.
    EXPECT_EQ(rtf.mid(header.bodyStart), QStringLiteral("\\f3\\cf1 x\\fs3\\f0 y}"));
    // Rewriting the font table adds \fcharset0 to every entry, including the one that had none.
    EXPECT_EQ(rtf::fontTableText(header.fonts), QStringLiteral("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f3\\fnil\\fcharset0 Times;}}"));
    EXPECT_EQ(rtf::colourTableText(header.colours), QStringLiteral("{\\colortbl ;\\red1\\green2\\blue3;}"));
    // renumber maps \f3 to \f1 and \cf1 to \cf4 but leaves \fs3 alone, since \fs is a different
    // control word from \f.
    EXPECT_EQ(rtf::renumber(rtf.mid(header.bodyStart), {{3, 1}}, {{1, 4}}), QStringLiteral("\\f1\\cf4 x\\fs3\\f0 y}"));
}
