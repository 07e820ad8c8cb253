// Check boxes, option buttons, text boxes, tabs, scroll and progress bars:
// their values and when their events fire.
#include "platform/forms/forms.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
struct Controls : ::testing::Test {
    QWidget window;
    forms::Form form{&window};
    std::vector<QString> events;
    auto record(const char* what)
    {
        return [this, what] { events.push_back(QString::fromLatin1(what)); };
    }
};
} // namespace

TEST_F(Controls, CheckBoxValuesAndClick)
{
    auto& box = form.add<forms::CheckBox>(QStringLiteral("chkOption"));
    box.Click = record("click");
    box.setValue(1);
    box.setValue(1);
    box.setValue(2);
    EXPECT_EQ(box.Value(), 2);
    // Three calls with two distinct values expect two Click events, so a setValue that repeats the
    // current value is expected not to fire Click.
    EXPECT_EQ(events.size(), 2u);
    try {
        // 3 is outside the values 0 to 2 that the box takes, so it must raise VB error 380, which
        // the last test file names "Invalid property value".
        box.setValue(3);
        ADD_FAILURE() << "value 3 accepted";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    // A user click on a box holding 2 is expected to give 1, and the next click 0; each click adds
    // one Click event, taking the log from 2 entries to 4.
    box.box()->click(); // the user ticks a greyed box
    EXPECT_EQ(box.Value(), 1);
    box.box()->click();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(Controls, OptionButtonsClearTheirNeighbours)
{
    // Both buttons sit on the same form, so they are expected to act as one group: setting b to
    // true clears a.
    auto& a = form.add<forms::OptionButton>(QStringLiteral("optA"));
    auto& b = form.add<forms::OptionButton>(QStringLiteral("optB"));
    a.Click = record("a");
    b.Click = record("b");
    a.setValue(true);
    b.setValue(true);
    // The log holds only "a" and "b", so clearing a as b is set fires no Click for a, and
    // b.setValue(false) fires none for b.
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    b.setValue(false);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(Controls, TextBoxChangeFiresOnRealChangesOnly)
{
    auto& one = form.add<forms::TextBox>(QStringLiteral("txtOne"));
    // The MultiLine flag makes this box keep line breaks; the nullptr and -1 arguments are passed
    // as they stand.
    auto& many = form.add<forms::TextBox>(QStringLiteral("txtMany"), nullptr, -1, forms::TextBox::MultiLine);
    one.Change = record("one");
    many.Change = record("many");
    one.setText(QStringLiteral("12"));
    // Setting the same text again is expected to fire no Change, so "one" shows up in the log only
    // once.
    one.setText(QStringLiteral("12"));
    many.setText(QStringLiteral("a\r\nb"));
    // AppendText fires Change on its own, giving the second "many" entry, and Text() keeps the CR
    // LF pairs exactly as they were given.
    many.AppendText(QStringLiteral("\r\nc"));
    EXPECT_EQ(many.Text(), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("one"), QStringLiteral("many"), QStringLiteral("many")}));
}

TEST_F(Controls, HiddenTextBoxShowsAppendedLinesWhenShown)
{
    auto& trace = form.add<forms::TextBox>(QStringLiteral("Text1"), nullptr, -1, forms::TextBox::MultiLine);
    trace.Change = record("trace");
    trace.AppendText(QStringLiteral("\r\none"));
    trace.AppendText(QStringLiteral("\r\ntwo"));
    // The cast relies on a multi-line TextBox being backed by a QPlainTextEdit.
    const auto* widget = static_cast<const QPlainTextEdit*>(trace.widget());
    window.show();
    // Once the window is shown, the widget holds every line appended while it was hidden, and each
    // CR LF pair reads back as a single '\n'.
    EXPECT_EQ(widget->toPlainText(), QStringLiteral("\none\ntwo"));
    trace.AppendText(QStringLiteral("\r\nthree"));
    EXPECT_EQ(widget->toPlainText(), QStringLiteral("\none\ntwo\nthree"));
    EXPECT_EQ(events.size(), 3u); // once per line, not again when shown
}

// A hidden box holds appended lines back; setting its text must report and
// change the same as a shown box that took every line at once.
TEST_F(Controls, HiddenTextBoxComparesAndReplacesHeldBackTextAsAShownOne)
{
    QString manyLines;
    // Sixty appended lines make a long held-back text, so the last two cases check replacing and
    // keeping text well past a few lines.
    for (int i = 0; i < 60; ++i)
        manyLines += QStringLiteral("\r\nline %1").arg(i);
    struct Case {
        const char* name;
        QString before;   // set first
        QStringList held; // then appended
        QString set;
    };
    const Case cases[] = {
        {"the same text", QString(), {QStringLiteral("\r\none"), QStringLiteral("\r\ntwo")}, QStringLiteral("\r\none\r\ntwo")},
        {"other text", QString(), {QStringLiteral("\r\none")}, QStringLiteral("other")},
        {"emptied", QStringLiteral("kept"), {QStringLiteral("\r\none")}, QString()},
        {"empty set empty", QString(), {}, QString()},
        {"set text and appended lines", QStringLiteral("start"), {QStringLiteral("\r\nmore")}, QStringLiteral("start\r\nmore")},
        {"a prefix of the held text", QStringLiteral("start"), {QStringLiteral("\r\nmore")}, QStringLiteral("start")},
        {"no-break space and line separator as read back", QString(), {QStringLiteral("a\u00A0b\u2028c")}, QStringLiteral("a b\r\nc")},
        {"no-break space and line separator as appended", QString(), {QStringLiteral("a\u00A0b\u2028c")}, QStringLiteral("a\u00A0b\u2028c")},
        {"a lone CR", QString(), {QStringLiteral("x\ry")}, QStringLiteral("x\ry")},
        {"many lines replaced", QString(), {manyLines}, manyLines.mid(20)},
        {"many lines kept", QStringLiteral("top"), {manyLines}, QStringLiteral("top") + manyLines},
    };
    // Each case builds its own windows, forms and boxes, so no held-back text or Change count
    // carries over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget hiddenWindow;
        QWidget shownWindow;
        forms::Form hiddenForm{&hiddenWindow};
        forms::Form shownForm{&shownWindow};
        // Only shownWindow is shown before the calls; hiddenWindow stays hidden until after the
        // first two checks.
        shownWindow.show();
        auto& hidden = hiddenForm.add<forms::TextBox>(QStringLiteral("Text1"), nullptr, -1, forms::TextBox::MultiLine);
        auto& shown = shownForm.add<forms::TextBox>(QStringLiteral("Text1"), nullptr, -1, forms::TextBox::MultiLine);
        int hiddenChanges = 0;
        int shownChanges = 0;
        hidden.Change = [&] { ++hiddenChanges; };
        shown.Change = [&] { ++shownChanges; };
        // Both boxes get the same calls in the same order: set the before text, append each held
        // line, then set the final text.
        for (forms::TextBox* box : {&hidden, &shown}) {
            box->setText(c.before);
            for (const QString& line : c.held)
                box->AppendText(line);
            box->setText(c.set);
        }
        // While one box is still hidden, its Change count and Text() must already match the shown
        // box; the widget contents are compared only after it is shown.
        EXPECT_EQ(hiddenChanges, shownChanges);
        EXPECT_EQ(hidden.Text(), shown.Text());
        hiddenWindow.show();
        const auto* hiddenEdit = static_cast<const QPlainTextEdit*>(hidden.widget());
        const auto* shownEdit = static_cast<const QPlainTextEdit*>(shown.widget());
        EXPECT_EQ(hiddenEdit->toPlainText(), shownEdit->toPlainText());
    }
}

TEST_F(Controls, TabStripReportsThePreviousTab)
{
    // With 3 as the last argument, tabs 0 to 2 are valid: setTab(2) succeeds and setTab(3) throws.
    auto& tabs = form.add<forms::TabStrip>(QStringLiteral("sst"), nullptr, -1, 3);
    std::vector<int> previous;
    // Click gets the tab being left. setTab(2) from tab 0 reports 0, and the user's switch to tab
    // 1 reports 2. Renaming a caption reports nothing.
    tabs.Click = [&](int tab) { previous.push_back(tab); };
    tabs.setTab(2);
    tabs.tabs()->setCurrentIndex(1); // the user picks a tab
    tabs.setTabCaption(1, QStringLiteral("Advanced"));
    EXPECT_EQ(previous, (std::vector<int>{0, 2}));
    EXPECT_EQ(tabs.TabCaption(1), QStringLiteral("Advanced"));
    EXPECT_THROW(tabs.setTab(3), vb::VbError);
}

TEST_F(Controls, BarsKeepTheirValuesInRange)
{
    auto& scroll = form.add<forms::ScrollBar>(QStringLiteral("VScroll1"));
    auto& progress = form.add<forms::ProgressBar>(QStringLiteral("NPCCreationBar"));
    int changes = 0;
    scroll.Change = [&] { ++changes; };
    // setMax itself fires no Change; the single change counted comes from setValue(4).
    scroll.setMax(10);
    scroll.setValue(4);
    EXPECT_EQ(changes, 1);
    // 11 is past the maximum of 10 just set, so it is rejected with a VbError rather than clamped.
    EXPECT_THROW(scroll.setValue(11), vb::VbError);
    progress.setMax(5);
    progress.setValue(5);
    EXPECT_EQ(progress.Value(), 5);
    EXPECT_THROW(progress.setValue(6), vb::VbError);
    progress.setMin(8); // past the maximum: the bar raises its maximum with it
    EXPECT_EQ(progress.Max(), 8);
    progress.setValue(8);
    EXPECT_EQ(progress.Value(), 8);
    // After setMin(8) the range is 8 to 8, so 7 falls below it and is refused.
    EXPECT_THROW(progress.setValue(7), vb::VbError);
    progress.setMax(3); // below the minimum: the bar lowers its minimum with it
    EXPECT_EQ(progress.Min(), 3);
    progress.setValue(3);
    EXPECT_THROW(progress.setValue(4), vb::VbError);
}

TEST_F(Controls, AProgressBarSteppedQuicklyShowsItsLastValueOnceEventsRun)
{
    auto& progress = form.add<forms::ProgressBar>(QStringLiteral("NPCCreationBar"));
    progress.setMax(1000);
    // Value() is expected to return each new value at once, while the bar widget itself is checked
    // only after the event loop has run.
    for (int v = 1; v <= 1000; ++v) {
        progress.setValue(v);
        EXPECT_EQ(progress.Value(), v);
    }
    progress.setValue(7);
    QCoreApplication::processEvents();
    // After a thousand quick steps and then a set back to 7, the widget must show the last value
    // set once pending events have been processed.
    EXPECT_EQ(progress.bar()->value(), 7);
    progress.setMax(5); // a value past the new maximum goes as the bar's own rule says
    EXPECT_EQ(progress.Value(), progress.bar()->value());
}
