// The formatted label: tags found in any case, unknown tags printed, runs
// wrapped at blanks (measured here one unit a character), and the label's
// height following its lines.
#include "platform/forms/system_colors.h"
#include "statblock_output/card/caption_property_page.h"
#include "statblock_output/card/formatted_label.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

constexpr vb::Long Base = 0x123456;

struct Piece {
    QString text;
    bool bold = false;
    bool newLine = false;
    vb::Long color = Base;
};

std::vector<Piece> pieces(const std::vector<FormattedRun>& runs)
{
    std::vector<Piece> out;
    for (const FormattedRun& run : runs)
        out.push_back({run.Text, run.Bold, run.NewLine, run.Color});
    return out;
}

bool operator==(const Piece& a, const Piece& b)
{
    return a.text == b.text && a.bold == b.bold && a.newLine == b.newLine && a.color == b.color;
}

void PrintTo(const Piece& p, std::ostream* os)
{
    *os << '"' << p.text.toStdString() << '"' << (p.bold ? " bold" : "") << (p.newLine ? " newline" : "")
        << " colour " << p.color;
}

FormattedRun baseStyle()
{
    FormattedRun style;
    style.Color = Base;
    return style;
}

double oneUnitEach(const QString& text, bool, bool) { return static_cast<double>(text.size()); }

std::vector<FormattedRun> laidOut(const QString& caption, double width)
{
    std::vector<FormattedRun> runs = BuildRuns(caption, baseStyle());
    WrapRuns(runs, width, oneUnitEach);
    return runs;
}

TEST(FormattedRuns, TagsSplitTheCaptionIntoStyledRuns)
{
    struct Case {
        const char* caption;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"<B>x</b> y", {{"x", true, true}, {" y", false, false}}},
        {"<c=255>red</c> plain", {{"red", false, true, 255}, {" plain", false, false}}},
        {"<c=-1>a", {{"a", false, true}}},
        {"<c=red>a", {{"<c=red>a", false, true}}},
        {"<p>a<b>b", {{"<p>a", false, true}, {"b", true, false}}},
        {"<br>a", {{"", false, true}, {"a", false, true}}},
        {"a<br>b", {{"a", false, true}, {"b", false, true}}},
        // blanks before a tag at the start of a run move to the run before
        {"a<b> <i>c", {{"a ", false, true}, {"c", true, false}}},
        {"  <b>x", {{"x", true, true}}},
        {"a < b > c", {{"a < b > c", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(pieces(BuildRuns(QString::fromLatin1(c.caption), baseStyle())), c.runs);
    }
}

TEST(FormattedRuns, RunsWrapAtTheLastBlankThatFits)
{
    struct Case {
        const char* caption;
        double width;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 7, {{"aaa bbb", false, true}, {"ccc", false, true}}},
        {"aaa bbb ccc", 20, {{"aaa bbb ccc", false, true}}},
        // a word wider than the label stands alone and overflows it
        {"a verylongword b", 5, {{"a", false, true}, {"verylongword", false, true}, {"b", false, true}}},
        // a run whose first word does not fit moves to a new line whole,
        // with the blanks in front of that word
        {"ab <b>cdefgh ij", 6, {{"ab ", false, true}, {"cdefgh", true, true}, {"ij", true, true}}},
        {"abc<b> (de)", 5, {{"abc", false, true}, {" (de)", true, true}}},
        {"abc<b>  de fg", 5, {{"abc", false, true}, {"  de", true, true}, {"fg", true, true}}},
        // the run after an overflowing word starts a new line
        {"ab <b>verylongword</b>c", 6, {{"ab ", false, true}, {"verylongword", true, true}, {"c", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(pieces(laidOut(QString::fromLatin1(c.caption), c.width)), c.runs);
    }
}

TEST(FormattedRuns, LinesCountTheRunsThatStartOne)
{
    EXPECT_EQ(LineCount(laidOut(QStringLiteral("x"), 10)), 1);
    EXPECT_EQ(LineCount(laidOut(QStringLiteral("<br>x"), 10)), 2);
    EXPECT_EQ(LineCount(laidOut(QStringLiteral("a<b>b</b>c<br>d<br>e"), 10)), 3);
}

TEST(FormattedLabel, HeightFollowsTheLinesAndTheCaptionIsTrimmed)
{
    QWidget card;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(9);
    card.setFont(font);
    ucFormattedLabel label(&card);
    label.setGeometry(0, 0, 273, 10);
    const double line = QFontMetricsF(label.font()).height();

    label.setCaption(QStringLiteral("  one line  "));
    EXPECT_EQ(label.Caption(), QStringLiteral("one line"));
    EXPECT_EQ(label.height(), std::max(10, qRound(line)));

    label.setCaption(QStringLiteral("one<br>two<br>three"));
    EXPECT_EQ(label.height(), qRound(3 * line));

    label.setCaption(QString(QStringLiteral("word ")).repeated(100));
    EXPECT_GT(LineCount(label.runs()), 3);
    EXPECT_EQ(label.height(), qRound(LineCount(label.runs()) * line));
    for (const FormattedRun& run : label.runs())
        EXPECT_LE(QFontMetricsF(label.font()).horizontalAdvance(run.Text), 273) << run.Text.toStdString();
}

TEST(FormattedLabel, BoldRunsPrintBold)
{
    QWidget card;
    ucFormattedLabel label(&card);
    label.setGeometry(0, 0, 273, 10);
    label.setCaption(QStringLiteral("<B>Str</B> 18"));
    ASSERT_EQ(label.runs().size(), 2u);
    EXPECT_TRUE(label.runs()[0].Bold);
    EXPECT_FALSE(label.runs()[1].Bold);
}

} // namespace

namespace {

TEST(FormattedLabel, StartsWithItsNameAsCaptionInTheWindowsFont)
{
    QWidget card;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    card.setFont(font);
    ucFormattedLabel label(&card, QStringLiteral("nInfo(3)"));
    EXPECT_EQ(label.Caption(), QStringLiteral("nInfo(3)"));
    EXPECT_EQ(label.Font(), font);
    EXPECT_EQ(label.BackColor(), forms::SystemColorFlag | 15);
    EXPECT_EQ(label.ForeColor(), forms::SystemColorFlag | 8);
    EXPECT_TRUE(label.Autosize());
    EXPECT_TRUE(label.WordWrap());

    forms::PropertyBag bag;
    label.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.count(), 0) << "settings at their defaults are not stored";
}

TEST(FormattedLabel, SavedSettingsComeBackAndMissingOnesTakeTheirDefaults)
{
    QWidget card;
    ucFormattedLabel saved(&card, QStringLiteral("nInfo(0)"));
    QFont bold = card.font();
    bold.setBold(true);
    saved.setBackColor(0xFFFFFF);
    saved.setForeColor(0x0000FF);
    saved.setCaption(QStringLiteral("  <b>Feats:</b> Alertness  "));
    saved.setAutosize(false);
    saved.setWordWrap(false);
    saved.setFont(bold);
    forms::PropertyBag bag;
    saved.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.count(), 6);

    ucFormattedLabel loaded(&card, QStringLiteral("nInfo(1)"));
    loaded.UserControl_ReadProperties(bag);
    EXPECT_EQ(loaded.BackColor(), 0xFFFFFF);
    EXPECT_EQ(loaded.ForeColor(), 0x0000FF);
    EXPECT_EQ(loaded.Caption(), QStringLiteral("<b>Feats:</b> Alertness"));
    EXPECT_FALSE(loaded.Autosize());
    EXPECT_FALSE(loaded.WordWrap());
    EXPECT_TRUE(loaded.Font().bold());

    ucFormattedLabel fresh(&card, QStringLiteral("nInfo(2)"));
    fresh.UserControl_ReadProperties(forms::PropertyBag());
    EXPECT_EQ(fresh.Caption(), QStringLiteral("nInfo(2)"));
    EXPECT_EQ(fresh.Font(), card.font());
    EXPECT_EQ(fresh.BackColor(), forms::SystemColorFlag | 15);
    EXPECT_TRUE(fresh.Autosize());
}

TEST(CaptionPropertyPage, EditsTheFirstSelectedLabel)
{
    QWidget card;
    ucFormattedLabel first(&card, QStringLiteral("nInfo(0)"));
    ucFormattedLabel second(&card, QStringLiteral("nInfo(1)"));
    CaptionPropertyPage page;
    page.SelectionChanged({&first, &second});
    EXPECT_EQ(page.txtCaption().text(), QStringLiteral("nInfo(0)"));
    page.Changed = false;
    page.txtCaption().setText(QStringLiteral(" <i>Notes</i> "));
    EXPECT_TRUE(page.Changed);
    page.ApplyChanges();
    EXPECT_EQ(first.Caption(), QStringLiteral("<i>Notes</i>"));
    EXPECT_EQ(second.Caption(), QStringLiteral("nInfo(1)"));
}

} // namespace
