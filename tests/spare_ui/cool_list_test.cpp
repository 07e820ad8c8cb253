// The owner-drawn list: items, current item, scrolling, keys, mouse, editing,
// persistence and the painted rows.
#include "spare_ui/cool_list/cool_list.h"

#include "platform/forms/system_colors.h"
#include "platform/vb/vb_error.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <functional>

using spare::CoolList;

namespace {

// Runs f and returns the number of the vb::VbError it throws, or 0 if it returns normally; any
// other exception type is not caught here and reaches the test.
int vbErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// A shown list of ten 20-pixel rows, 200 pixels wide inside its border.
struct ListFixture : ::testing::Test {
    QWidget host;
    // Created as a child of host, which is declared first so that it exists here; host deletes the
    // list when the fixture is destroyed, so the fixture never deletes it.
    CoolList* list = new CoolList(&host);
    // Counts ListIndexChange events. The handler is installed at the end of SetUp, so changes made
    // during setup are not counted.
    int changes = 0;

    // Properties are initialised before the height is set, and automatic height is turned off so
    // the fixed 20 is kept. A 204-pixel square minus the border leaves 200, which gives ten rows
    // of 20; the two assertions stop every test whose arithmetic depends on those numbers.
    void SetUp() override
    {
        host.resize(400, 400);
        list->UserControl_InitProperties();
        list->setItemHeightAuto(false);
        list->setItemHeight(20);
        list->setGeometry(0, 0, 204, 204);
        host.show();
        ASSERT_EQ(list->rowHeight(), 20);
        ASSERT_EQ(list->visibleRows(), 10);
        list->ListIndexChange = [this] { ++changes; };
    }

    // Adds count items named "Item 0", "Item 1" and so on, so a row's text can be checked against
    // its index.
    void fill(int count)
    {
        for (int i = 0; i < count; ++i)
            list->AddItem(QStringLiteral("Item %1").arg(i));
    }
    void fill(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            list->AddItem(QString::fromLatin1(text));
    }
    // Reads every item's text back through ItemText, in list order.
    std::vector<QString> texts() const
    {
        std::vector<QString> all;
        for (int i = 0; i < list->ListCount(); ++i)
            all.push_back(list->ItemText(static_cast<vb::Integer>(i)));
        return all;
    }
    // Sends a synchronous key press, without a release, to target, or to the list when target is
    // null.
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QObject* target = nullptr)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        QApplication::sendEvent(target ? target : list, &press);
    }
    // Samples the middle of a 20-pixel row, for example y = 70 for row 3, at an x that is clear of
    // icons and text. The alpha byte is masked off so the value can be compared with qrgbOf.
    QRgb pixelOfRow(int row, int x = 150) const { return list->surfaceImage().pixel(x, row * 20 + 10) & 0xFFFFFF; }
};

// Converts a ColorRef to the same alpha-free RGB value that pixelOfRow returns.
QRgb qrgbOf(forms::ColorRef color)
{
    return forms::toQColor(color).rgb() & 0xFFFFFF;
}

// Insertion fails with 381 on an empty list and past the end, and an index equal to the count
// appends. A failed insertion leaves the list as it was.
TEST_F(ListFixture, InsertsOnlyIntoAFilledListAndWithinItsEnd)
{
    EXPECT_EQ(vbErrorOf([&] { list->InsertItem(0, QStringLiteral("x")); }), 381);
    list->AddItem(QStringLiteral("a"));
    list->InsertItem(1, QStringLiteral("b"));
    list->InsertItem(2, QStringLiteral("c"));
    EXPECT_EQ(vbErrorOf([&] { list->InsertItem(4, QStringLiteral("d")); }), 381);
    EXPECT_NE(vbErrorOf([&] { list->InsertItem(-1, QStringLiteral("d")); }), 0);
    EXPECT_EQ(texts(), (std::vector<QString>{"a", "b", "c"}));
}

// An index past the end gives 381 and a negative index gives 9. Once the list is empty, index 0
// also gives 381.
TEST_F(ListFixture, IndexErrorsOfItemAccess)
{
    fill({"a", "b"});
    EXPECT_EQ(vbErrorOf([&] { list->ItemText(2); }), 381);
    EXPECT_EQ(vbErrorOf([&] { list->ItemText(-1); }), 9);
    EXPECT_EQ(vbErrorOf([&] { list->RemoveItem(2); }), 381);
    EXPECT_EQ(vbErrorOf([&] { list->ModifyItem(-1, QStringLiteral("x")); }), 9);
    EXPECT_EQ(vbErrorOf([&] { list->FindFirst(QStringLiteral("a"), -1); }), 9);
    list->Clear();
    EXPECT_EQ(vbErrorOf([&] { list->FindFirst(QStringLiteral("a")); }), 381);
    EXPECT_EQ(vbErrorOf([&] { list->ItemSelected(0); }), 381);
}

// The 32768th AddItem throws 6 and is not added, so the count stays at 32767.
TEST_F(ListFixture, HoldsAtMost32767Items)
{
    for (int i = 0; i < 32767; ++i)
        list->AddItem(QString());
    EXPECT_EQ(vbErrorOf([&] { list->AddItem(QStringLiteral("one more")); }), 6);
    EXPECT_EQ(list->ListCount(), 32767);
}

// Matching is a case-blind substring search, or a prefix search when startWith is set. "a" from 1
// with startWith finds nothing, because "banana" starts with b and "Cherry" with C. A start of 5
// past a three-item end returns -1 without an error, and an empty search text matches the start
// item itself.
TEST_F(ListFixture, FindsCaseBlindFromAStartIndex)
{
    fill({"Apple", "banana", "Cherry"});
    struct Case { const char* find; int start; bool startWith; int expected; };
    const Case cases[] = {
        {"AN", 0, false, 1}, {"ch", 0, true, 2}, {"a", 1, true, -1}, {"p", 0, false, 0},
        {"x", 5, false, -1}, {"", 0, false, 0}, {"", 2, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->FindFirst(QString::fromLatin1(c.find), static_cast<vb::Integer>(c.start), c.startWith),
                  c.expected)
            << c.find << " from " << c.start;
}

// Items are sorted by character code, so capitals come before lower case ('A' 65, 'a' 97). In the
// multiple-selection case, order type 2 sorts the same way as ascending. Before Order runs, a
// selection and a current item are set up, so that the check that Order clears them means
// something.
TEST_F(ListFixture, OrdersByCharacterCodesAndResetsTheSelection)
{
    struct Case { int orderType; int selectMode; std::vector<QString> expected; };
    const Case cases[] = {
        {spare::OrderAscending, spare::SelectSingle, {"A", "B", "a", "b"}},
        {spare::OrderDescending, spare::SelectSingle, {"b", "a", "B", "A"}},
        {2, spare::SelectMulti, {"A", "B", "a", "b"}},
    };
    for (const Case& c : cases) {
        list->Clear();
        fill({"b", "B", "a", "A"});
        list->setSelectMode(c.selectMode);
        list->setOrderType(c.orderType);
        list->setItemSelected(1, true);
        list->setListIndex(2);
        list->Order();
        EXPECT_EQ(texts(), c.expected) << c.orderType;
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_EQ(list->TopIndex(), 0);
        EXPECT_EQ(list->SelectedCount(), 0);
    }
}

// ModifyItem with only an index, or with a Variant holding integer 0, leaves the text alone. An
// empty string clears the text. An icon that is given replaces the old one, while the selected
// icon that is not given keeps its 2.
TEST_F(ListFixture, ModifyItemChangesOnlyTheFieldsGiven)
{
    list->AddItem(QStringLiteral("sword"), 1, 2);
    list->ModifyItem(0);
    list->ModifyItem(0, vb::Variant(vb::Integer(0)));
    EXPECT_EQ(list->ItemText(0), QStringLiteral("sword"));
    list->ModifyItem(0, QStringLiteral(""), 3);
    EXPECT_EQ(list->ItemText(0), QString());
    EXPECT_EQ(list->ItemIcon(0), 3);
    EXPECT_EQ(list->ItemIconSelected(0), 2);
    list->ModifyItem(0, vb::Variant(vb::Integer(42)));
    EXPECT_EQ(list->ItemText(0), QStringLiteral("42"));
}

// Every valid assignment raises the event, even a repeat of the same index. Out-of-range values (3
// with three items, or -2) throw 380 and raise nothing. Setting -1 deselects the item, and Clear
// raises one more event when it resets a current item.
TEST_F(ListFixture, ListIndexRaisesItsEventOnEveryAssignment)
{
    fill(3);
    list->setListIndex(1);
    list->setListIndex(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(vbErrorOf([&] { list->setListIndex(3); }), 380);
    EXPECT_EQ(vbErrorOf([&] { list->setListIndex(-2); }), 380);
    EXPECT_EQ(changes, 2);
    list->setListIndex(-1);
    EXPECT_FALSE(list->ItemSelected(1));
    EXPECT_EQ(changes, 3);
    list->setListIndex(2);
    list->Clear();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(list->ListIndex(), -1);
}

// An insertion after the current item changes nothing. An insertion before it moves the current
// item from 1 to 2, together with its selection, and raises one event. In the removal cases, with
// item 2 current, removing item 2 gives -1, removing an earlier item shifts the index down to 1,
// and removing a later item leaves it at 2.
TEST_F(ListFixture, InsertAndRemoveKeepTheCurrentItem)
{
    fill({"a", "b", "c"});
    list->setListIndex(1);
    changes = 0;
    list->InsertItem(3, QStringLiteral("d"));
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(changes, 0);
    list->InsertItem(0, QStringLiteral("z"));
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->ItemText(2), QStringLiteral("b"));
    EXPECT_EQ(list->SelectedCount(), 1);
    EXPECT_TRUE(list->ItemSelected(2));
    EXPECT_EQ(changes, 1);

    struct Case { int removed; int expected; };
    for (const Case& c : {Case{2, -1}, Case{0, 1}, Case{3, 2}}) {
        list->Clear();
        fill(5);
        list->setListIndex(2);
        list->RemoveItem(static_cast<vb::Integer>(c.removed));
        EXPECT_EQ(list->ListIndex(), c.expected) << "removing " << c.removed;
    }
}

// In single selection the current item cannot be deselected, and selecting another item makes that
// item current. In multiple selection, items are selected independently. Switching back to single
// leaves exactly one selected item, item 2 here.
TEST_F(ListFixture, ItemSelectedFollowsTheSelectionMode)
{
    fill(3);
    list->setListIndex(1);
    list->setItemSelected(1, false);
    EXPECT_TRUE(list->ItemSelected(1));
    list->setItemSelected(2, true);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->SelectedCount(), 1);

    list->setSelectMode(spare::SelectMulti);
    list->setItemSelected(0, true);
    list->setItemSelected(1, true);
    list->setItemSelected(2, false);
    EXPECT_EQ(list->SelectedCount(), 2);
    list->setItemSelected(2, true);
    list->setSelectMode(spare::SelectSingle);
    EXPECT_EQ(list->SelectedCount(), 1);
    EXPECT_TRUE(list->ItemSelected(2));
}

// With 30 items and 10 rows, the bar's maximum is 30 - 10 = 20. Moving to 25 sets the top to 16,
// so that 25 is the last visible row (16 + 9); moving to 3, above the top, makes 3 the top row. A
// top index of 21 is past the maximum and throws 380.
TEST_F(ListFixture, ScrollsTheCurrentItemIntoView)
{
    fill(30);
    EXPECT_TRUE(list->scrollBarShown());
    EXPECT_EQ(list->scrollBar()->maximum(), 20);
    EXPECT_EQ(list->scrollBar()->pageStep(), 10);
    list->setListIndex(25);
    EXPECT_EQ(list->TopIndex(), 16);
    list->setListIndex(3);
    EXPECT_EQ(list->TopIndex(), 3);
    int topChanges = 0;
    list->TopIndexChange = [&] { ++topChanges; };
    list->setTopIndex(20);
    EXPECT_EQ(topChanges, 2); // the scroll bar's change, then the property's own
    EXPECT_EQ(vbErrorOf([&] { list->setTopIndex(21); }), 380);
}

// A value change with the thumb released raises Scroll and TopIndexChange once each. A held
// thumb's change plus its release adds two more Scroll events but only one more TopIndexChange,
// which gives the totals of 3 and 2.
TEST_F(ListFixture, DraggingTheThumbGivesOneMoreScrollThanAClickOnTheBar)
{
    fill(30);
    int scrolls = 0, topChanges = 0;
    list->Scroll = [&] { ++scrolls; };
    list->TopIndexChange = [&] { ++topChanges; };
    list->scrollBar()->setValue(4); // a click on the bar: the change alone
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(topChanges, 1);
    list->scrollBar()->setSliderDown(true); // the thumb held and moved
    list->scrollBar()->setValue(7);
    list->scrollBar()->setSliderDown(false);
    EXPECT_EQ(scrolls, 3);
    EXPECT_EQ(topChanges, 2);
    EXPECT_EQ(list->TopIndex(), 7);
}

// Item 9 is the last visible row while the top is 0. After an insertion out of view, the next
// move, to 10, leaves the top at 0, and the move after that scrolls normally: top = 11 - 9 = 2.
TEST_F(ListFixture, AnInsertionSuppressesExactlyOneScroll)
{
    fill(30);
    list->setListIndex(9);
    list->InsertItem(20, QStringLiteral("new"));
    list->setListIndex(10); // not scrolled
    EXPECT_EQ(list->TopIndex(), 0);
    list->setListIndex(11);
    EXPECT_EQ(list->TopIndex(), 2);
}

// Five items fit in ten rows, so there is no bar, and even a top index of 0 throws 380.
TEST_F(ListFixture, TopIndexFailsWhileEverythingFits)
{
    fill(5);
    EXPECT_FALSE(list->scrollBarShown());
    EXPECT_EQ(vbErrorOf([&] { list->setTopIndex(0); }), 380);
}

// Ten items fill the ten rows exactly, so the rows keep their full right edge at 200. An eleventh
// item shows the bar with maximum 11 - 10 = 1 and narrows the rows by 13 pixels. Removing that
// item hides the bar again.
TEST_F(ListFixture, ScrollBarShowsOnlyWhenItemsDoNotFit)
{
    fill(10);
    EXPECT_FALSE(list->scrollBarShown());
    EXPECT_EQ(list->rowRects()[0].right, 200);
    list->AddItem(QStringLiteral("eleventh"));
    EXPECT_TRUE(list->scrollBarShown());
    EXPECT_EQ(list->scrollBar()->maximum(), 1);
    EXPECT_EQ(list->rowRects()[0].right, 200 - 13);
    list->RemoveItem(10);
    EXPECT_FALSE(list->scrollBarShown());
}

// Widths below 9 are raised to 9. With a client area 101 pixels wide the upper limit is 50.5: the
// integer property reads 50 and the exact value keeps the half. A width of 30 lies between the
// limits and is kept as it is.
TEST_F(ListFixture, ScrollBarWidthIsKeptBetweenNineAndHalfTheWidth)
{
    list->setScrollBarWidth(4);
    EXPECT_EQ(list->ScrollBarWidth(), 9);
    list->setGeometry(0, 0, 105, 204); // a client area 101 pixels wide
    list->setScrollBarWidth(80);
    EXPECT_EQ(list->ScrollBarWidth(), 50);
    EXPECT_DOUBLE_EQ(list->scrollBarWidthExact(), 50.5);
    list->setScrollBarWidth(30);
    EXPECT_EQ(list->ScrollBarWidth(), 30);
}

// A value above its limit is ignored and the previous value stays: BoxOffset keeps 1 and
// ItemOffset keeps 0. With an ItemOffset of 3, the text of row 1 starts at 20 + 3 = 23.
TEST_F(ListFixture, OffsetsAboveTheirLimitsAreDropped)
{
    list->setBoxOffset(11);
    EXPECT_EQ(list->BoxOffset(), 1);
    list->setBoxOffset(10);
    EXPECT_EQ(list->BoxOffset(), 10);
    list->setItemOffset(21);
    EXPECT_EQ(list->ItemOffset(), 0);
    list->setItemOffset(3);
    EXPECT_EQ(list->textRects()[1].top, 23);
    EXPECT_EQ(list->textRects()[1].left, 5);
}

// A height of 215 holds 10 whole rows, and the widget snaps back to 10 × 20 + 4 = 204. A height of
// 10 still keeps one row, which makes the widget 20 + 4 = 24 high with a single row rectangle.
TEST_F(ListFixture, LayoutSnapsToWholeRowsAndKeepsOneRow)
{
    list->setGeometry(0, 0, 204, 215);
    EXPECT_EQ(list->visibleRows(), 10);
    EXPECT_EQ(list->height(), 204);
    list->setGeometry(0, 0, 204, 10);
    EXPECT_EQ(list->visibleRows(), 1);
    EXPECT_EQ(list->height(), 24);
    EXPECT_EQ(list->rowRects().size(), 1u);
}

// Font() returns the list's own font object, so changing its size in place lays the list out
// again. With automatic height turned on, the rows become taller.
TEST_F(ListFixture, ChangingTheFontObjectLaysTheListOutAgain)
{
    list->setItemHeightAuto(true);
    const int before = list->rowHeight();
    list->Font().setSize(list->Font().Size() * 3);
    EXPECT_GT(list->rowHeight(), before);
}

// With 25 items and ten rows, PageDown moves ten items and stops at the last item (14 → 24, not 24
// past it), and PageUp moves ten and stops at 0. Up at the first item and Down at the last do
// nothing, and Left does not move the current item.
TEST_F(ListFixture, PagesAndArrowKeysMoveTheCurrentItem)
{
    fill(25);
    struct Case { int from; int qtKey; int expected; };
    const Case cases[] = {
        {13, Qt::Key_PageDown, 23}, {14, Qt::Key_PageDown, 24}, {10, Qt::Key_PageUp, 0},
        {11, Qt::Key_PageUp, 1}, {5, Qt::Key_Home, 0}, {5, Qt::Key_End, 24}, {0, Qt::Key_Up, 0},
        {24, Qt::Key_Down, 24}, {5, Qt::Key_Down, 6}, {5, Qt::Key_Left, 5},
    };
    for (const Case& c : cases) {
        list->setListIndex(static_cast<vb::Integer>(c.from));
        key(c.qtKey);
        EXPECT_EQ(list->ListIndex(), c.expected) << "key " << c.qtKey << " from " << c.from;
    }
}

// In single selection, Space leaves the current item selected; in multiple selection it toggles
// the item off. Each press raises Click, which makes two.
TEST_F(ListFixture, SpaceTogglesOnlyInMultipleSelection)
{
    fill(3);
    int clicks = 0;
    list->Click = [&] { ++clicks; };
    list->setListIndex(1);
    key(Qt::Key_Space);
    EXPECT_TRUE(list->ItemSelected(1));
    list->setSelectMode(spare::SelectMulti);
    key(Qt::Key_Space);
    EXPECT_FALSE(list->ItemSelected(1));
    EXPECT_EQ(clicks, 2);
}

// Mouse y values map to rows in steps of 20: 25 falls in row 1 and 65 in row 3. In single
// selection a drag moves the current item and keeps one item selected.
TEST_F(ListFixture, ClickAndDragSelect)
{
    fill(10);
    list->iScr_MouseDown(1, 0, 5, 25);
    list->iScr_MouseMove(1, 0, 5, 65);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_EQ(list->SelectedCount(), 1);
    list->iScr_MouseUp(1, 0, 5, 65);
    list->iScr_MouseDown(2, 0, 5, 105); // the right button changes nothing
    EXPECT_EQ(list->ListIndex(), 3);

    list->setSelectMode(spare::SelectMulti);
    // What the press does to an unselected item is then applied to every item the drag passes
    // over.
    list->iScr_MouseDown(1, 0, 5, 5); // item 0 becomes selected, and so does every item passed
    list->iScr_MouseMove(1, 0, 5, 25);
    list->iScr_MouseMove(1, 0, 5, 45);
    list->iScr_MouseUp(1, 0, 5, 45);
    EXPECT_TRUE(list->ItemSelected(0) && list->ItemSelected(1) && list->ItemSelected(2));
    // Item 0 was outside this drag, so it keeps its selection.
    list->iScr_MouseDown(1, 0, 5, 25); // item 1 was selected: the drag deselects
    list->iScr_MouseMove(1, 0, 5, 45);
    list->iScr_MouseUp(1, 0, 5, 45);
    EXPECT_FALSE(list->ItemSelected(1) || list->ItemSelected(2));
    EXPECT_TRUE(list->ItemSelected(0));
}

// A press on row 5 followed by a move above the list steps up at once, and then by timer until the
// first item is reached. The loop pumps events in 10 ms slices, and the elapsed-time check asks
// for at least 40 ms between each of the four timed steps.
TEST_F(ListFixture, DragAboveTheListStepsUpByTimer)
{
    fill(30);
    list->setListIndex(5);
    list->iScr_MouseDown(1, 0, 5, 105);
    QElapsedTimer clock; // started before the first step, so the steps' spacing is all counted
    clock.start();
    list->iScr_MouseMove(1, 0, 5, -30);
    EXPECT_EQ(list->ListIndex(), 4); // the first step at once
    while (list->ListIndex() > 0 && clock.elapsed() < 30000) // a bound for a list that never gets there
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_GE(clock.elapsed(), 4 * 40);
    list->iScr_MouseUp(1, 0, 5, -30);

    // Released below the list: no further steps.
    list->setListIndex(10);
    // A move below the list takes one step at once, and the release then stops the timer: 120 ms
    // of pumped events leave the current item where that step put it.
    list->iScr_MouseDown(1, 0, 5, 5);
    list->iScr_MouseMove(1, 0, 5, 230);
    const int afterFirst = list->ListIndex();
    list->iScr_MouseUp(1, 0, 5, 230);
    clock.restart();
    while (clock.elapsed() < 120)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(list->ListIndex(), afterFirst);
}

// The editor covers row 1, at y 20 and one row high. Enter writes the text and hides the editor,
// while Escape hides it without writing. EndEdit() with no argument also closes it without writing
// "wrapped". Word wrap is on by default here until setWordWrap(false) turns it off.
TEST_F(ListFixture, EditorCommitsOnEnterAndKeepsOnEscape)
{
    fill(3);
    list->setListIndex(1);
    list->StartEdit();
    ASSERT_TRUE(list->editor()->isVisible());
    EXPECT_EQ(list->editor()->geometry(), QRect(2, 20, 198, 20));
    list->editor()->setPlainText(QStringLiteral("edited"));
    key(Qt::Key_Return, Qt::NoModifier, list->editor());
    EXPECT_FALSE(list->editor()->isVisible());
    EXPECT_EQ(list->ItemText(1), QStringLiteral("edited"));

    list->StartEdit();
    list->editor()->setPlainText(QStringLiteral("dropped"));
    key(Qt::Key_Escape, Qt::NoModifier, list->editor());
    EXPECT_EQ(list->ItemText(1), QStringLiteral("edited"));

    list->StartEdit(); // Ctrl+Enter commits only without word wrap
    list->editor()->setPlainText(QStringLiteral("wrapped"));
    key(Qt::Key_Return, Qt::ControlModifier, list->editor());
    EXPECT_TRUE(list->editor()->isVisible());
    list->EndEdit();
    EXPECT_EQ(list->ItemText(1), QStringLiteral("edited"));
    list->setWordWrap(false);
    list->StartEdit();
    list->editor()->setPlainText(QStringLiteral("line"));
    key(Qt::Key_Return, Qt::ControlModifier, list->editor());
    EXPECT_EQ(list->ItemText(1), QStringLiteral("line"));
}

// Moving the current item or scrolling closes the editor and drops the typed text. After that,
// EndEdit(true) has no open editor and writes nothing to item 2.
TEST_F(ListFixture, EditorClosesWithoutWritingOnAMoveOrScroll)
{
    fill(30);
    list->setListIndex(1);
    list->StartEdit();
    list->editor()->setPlainText(QStringLiteral("lost"));
    list->setListIndex(2);
    EXPECT_FALSE(list->editor()->isVisible());
    EXPECT_EQ(list->ItemText(1), QStringLiteral("Item 1"));
    list->StartEdit();
    list->setTopIndex(5);
    EXPECT_FALSE(list->editor()->isVisible());
    list->EndEdit(true); // closed: nothing to write
    EXPECT_EQ(list->ItemText(2), QStringLiteral("Item 2"));
}

// Item 25 is out of view at top 0, so StartEdit first scrolls it to the last row (top 16). The
// editor then sits at row 9 × 20 = 180.
TEST_F(ListFixture, EditingAnItemOutOfViewScrollsItInFirst)
{
    fill(30);
    list->setListIndex(25);
    list->setTopIndex(0);
    list->StartEdit();
    EXPECT_EQ(list->TopIndex(), 16);
    EXPECT_EQ(list->editor()->geometry().top(), 9 * 20);
    list->EndEdit(true);
    EXPECT_EQ(list->ItemText(25), QStringLiteral("Item 25"));
}

// A freshly initialised control stores only its measured item height. A copy read from the bag
// gets back the changed colour, style, word wrap and bar width, but no items and no current item.
TEST_F(ListFixture, PropertiesSurviveTheBagAndDefaultsAreNotStored)
{
    CoolList placed(&host);
    placed.UserControl_InitProperties();
    forms::PropertyBag fresh;
    placed.UserControl_WriteProperties(fresh);
    EXPECT_EQ(fresh.count(), 1); // only ItemHeight: a measured height, not the default 0
    EXPECT_TRUE(fresh.contains(QStringLiteral("itemheight")));

    list->setBackSelected(forms::rgb(1, 2, 3));
    list->setSelectModeStyle(spare::StyleRoundBox);
    list->setWordWrap(false);
    list->setScrollBarWidth(20);
    forms::PropertyBag bag;
    list->UserControl_WriteProperties(bag);
    CoolList copy(&host);
    copy.UserControl_ReadProperties(bag);
    EXPECT_EQ(copy.BackSelected(), forms::rgb(1, 2, 3));
    EXPECT_EQ(copy.SelectModeStyle(), spare::StyleRoundBox);
    EXPECT_FALSE(copy.WordWrap());
    EXPECT_EQ(copy.ScrollBarWidth(), 20);
    EXPECT_EQ(copy.ListCount(), 0);
    EXPECT_EQ(copy.ListIndex(), -1);
}

// ItemHeight after initialisation is one line of text in the ambient font. The assertion keeps the
// stored value 5 below that line. Stored heights of 0 and 5 become the line height, and 40 is
// kept.
TEST_F(ListFixture, AStoredItemHeightBelowOneLineBecomesTheLineHeight)
{
    CoolList probe(&host);
    probe.UserControl_InitProperties();
    const int line = probe.ItemHeight(); // "TextHeight" in the ambient font
    ASSERT_GT(line, 5);
    for (auto [stored, expected] : {std::pair{0, line}, std::pair{5, line}, std::pair{40, 40}}) {
        forms::PropertyBag bag;
        bag.WriteProperty(QStringLiteral("ItemHeight"), stored);
        probe.UserControl_ReadProperties(bag);
        EXPECT_EQ(probe.ItemHeight(), expected) << stored;
    }
}

// Each of rows 0 to 9 is painted as the current row once. After the removals only 9 items are
// left, and row 9 at y 190 must be repainted in BackNormal instead of keeping its old paint.
TEST_F(ListFixture, RemovingBelowAPageClearsTheStaleRows)
{
    list->setBackNormal(forms::rgb(0xF0, 0xCC, 0xAA));
    fill(12);
    for (vb::Integer i = 0; i < 10; ++i)
        list->setListIndex(i); // every row painted once
    list->setListIndex(-1);
    list->RemoveItem(11);
    list->RemoveItem(10);
    list->RemoveItem(9);
    EXPECT_EQ(pixelOfRow(9, 5), qrgbOf(forms::rgb(0xF0, 0xCC, 0xAA)));
    EXPECT_EQ(list->ListCount(), 9);
}

// setFont copies into the existing font object: its address stays the same, and bold and size are
// taken from the source. Later changes to the source, such as italic, do not reach the list.
TEST_F(ListFixture, AssigningAFontCopiesItIntoTheListsOwnFont)
{
    forms::StdFont* own = &list->Font();
    forms::StdFont bold(QFont(QStringLiteral("Sans"), 14));
    bold.setBold(true);
    list->setFont(bold);
    EXPECT_EQ(&list->Font(), own);
    EXPECT_TRUE(list->Font().Bold());
    EXPECT_DOUBLE_EQ(list->Font().Size(), 14);
    bold.setItalic(true);
    EXPECT_FALSE(list->Font().Italic());
}

// Once the first press and release are done, moves with no button (0) select items under the
// pointer: y 45 is row 2 and y 65 is row 3. Both stay selected in multiple selection. With hover
// turned off, a move to row 5 changes nothing.
TEST_F(ListFixture, HoverSelectsWithoutAButtonAfterTheFirstRelease)
{
    fill(10);
    list->setSelectMode(spare::SelectMulti);
    list->setHoverSelection(true);
    list->iScr_MouseDown(1, 0, 5, 5);
    list->iScr_MouseUp(1, 0, 5, 5);
    list->iScr_MouseMove(0, 0, 5, 45);
    list->iScr_MouseMove(0, 0, 5, 65);
    EXPECT_EQ(list->ListIndex(), 3);
    EXPECT_TRUE(list->ItemSelected(2) && list->ItemSelected(3));
    list->setHoverSelection(false);
    list->iScr_MouseMove(0, 0, 5, 105);
    EXPECT_EQ(list->ListIndex(), 3);
}

// The first pair of calls comes while ListIndex is -1 and raises nothing. Only the pair made after
// item 0 becomes current reaches the handlers.
TEST_F(ListFixture, ClicksReachTheHostOnlyWithACurrentItem)
{
    fill(3);
    int clicks = 0;
    int doubleClicks = 0;
    list->Click = [&] { ++clicks; };
    list->DblClick = [&] { ++doubleClicks; };
    list->iScr_Click();
    list->iScr_DblClick();
    list->setListIndex(0);
    list->iScr_Click();
    list->iScr_DblClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

// With user mode off, the first row shows the object name as dark text on white instead of the
// item, and a frame is drawn at the corner. Switching to single selection at design time does not
// trim the selection made in multiple mode.
TEST_F(ListFixture, DesignModeShowsTheNameInsteadOfItems)
{
    fill({"hidden"});
    list->setObjectName(QStringLiteral("CoolList1"));
    list->setAmbientUserMode(false);
    list->setBackNormal(forms::rgb(255, 255, 255));
    const QImage& image = list->surfaceImage();
    int dark = 0;
    for (int x = 2; x < 100; ++x)
        for (int y = 1; y < 19; ++y)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20); // the caption
    EXPECT_NE(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu); // the focus frame
    list->setSelectMode(spare::SelectMulti);
    list->setItemSelected(0, true);
    list->setSelectMode(spare::SelectSingle); // at design time only stored
    EXPECT_TRUE(list->ItemSelected(0));
}

// Icons, word wrap, the focus frame and the scroll bar, as the widget shows them.
TEST_F(ListFixture, DrawsIconsAndTheFocusFrame)
{
    // A null image list throws. Item 0 uses picture 1 (green) and has 2 (red) as its selected
    // picture. Item 1 names picture 7, which is not in the list of two, so nothing is drawn for
    // it. Item 2 becomes current, so it shows picture 2. Text starts at 16 so it does not cover
    // the 12-pixel pictures. The focus-in event is sent so that the focus frame is drawn.
    EXPECT_NE(vbErrorOf([&] { list->SetImageList(nullptr); }), 0);
    auto images = std::make_shared<spare::ListImageList>();
    QPixmap green(12, 12);
    green.fill(Qt::green);
    QPixmap red(12, 12);
    red.fill(Qt::red);
    images->Add(green);
    images->Add(red);
    list->setItemTextLeft(16);
    list->setBackNormal(forms::rgb(255, 255, 255));
    list->SetImageList(images);
    list->AddItem(QStringLiteral("A long item text that wraps onto a second line"), 1, 2);
    list->AddItem(QStringLiteral("No such picture"), 7, 7);
    list->AddItem(QStringLiteral("Selected"), 1, 2);
    fill(12);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(list, &focusIn);
    list->setListIndex(2);
    const QImage& image = list->surfaceImage();
    EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0x00FF00u);       // picture 1 at ItemOffset from the row's corner
    EXPECT_EQ(image.pixel(5, 20 + 5) & 0xFFFFFF, 0xFFFFFFu);  // no picture 7
    EXPECT_EQ(image.pixel(5, 40 + 5) & 0xFFFFFF, 0xFF0000u);  // the selected picture
    const QRgb framed = image.pixel(0, 40);
    list->setFocus(false);
    const QRgb plain = image.pixel(0, 40);
    EXPECT_EQ(framed, plain ^ 0x00FFFFFF); // the frame inverts the row's corner
    list->setFocus(true);
    // Saves the widget's image to the temporary folder so the result can be looked at.
    list->grab().save(QDir::temp().filePath(QStringLiteral("coollist.png")));
}

// The next test shows 15 twips per pixel, so an offset of 5 read as 5 twips would be a third of a
// pixel, and the 6-pixel picture would then cover (2,2).
TEST_F(ListFixture, IconsAreDrawnInTheUnitsOfTheImageListsWindow)
{
    auto images = std::make_shared<spare::ListImageList>();
    QPixmap green(6, 6);
    green.fill(Qt::green);
    images->Add(green);
    images->ParentScaleMode = 1; // a window measured in twips
    list->setBackNormal(forms::rgb(255, 255, 255));
    list->setItemOffset(5);
    list->setItemTextLeft(16);
    list->SetImageList(images);
    list->AddItem(QStringLiteral("Twips"), 1, 1);
    const QImage& image = list->surfaceImage();
    EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, 0x00FF00u);  // at ItemOffset pixels, 75 twips
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);  // not at 5 pixels read as 5 twips
}

// The third argument picks the vertical direction: one character is 16 pixels high (true) and 8
// wide (false). The same test also shows 10 pixels as 150 twips, 96 pixels per inch, 0.75 points
// per pixel, and mode 0 passing pixels through unchanged.
TEST(ListImageUnits, PixelsAndWindowUnits)
{
    EXPECT_DOUBLE_EQ(spare::pixelsToScale(10, 1, false), 150);     // twips
    EXPECT_DOUBLE_EQ(spare::pixelsToScale(96, 5, true), 1);        // inches
    EXPECT_DOUBLE_EQ(spare::pixelsToScale(16, 4, true), 1);        // characters are 16 pixels high
    EXPECT_DOUBLE_EQ(spare::pixelsToScale(8, 4, false), 1);        // and 8 wide
    EXPECT_DOUBLE_EQ(spare::scaleToPixels(0.75, 2, false), 1);     // points
    EXPECT_DOUBLE_EQ(spare::scaleToPixels(7, 0, false), 7);        // user scale: pixels
}

// No colours are set, so the current row is painted in the palette's Highlight colour and the
// other rows in Base.
TEST_F(ListFixture, SystemColoursComeFromThePalette)
{
    fill({"a", "b"});
    list->setListIndex(0);
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(pixelOfRow(0), palette.color(QPalette::Highlight).rgb() & 0xFFFFFF);
    EXPECT_EQ(pixelOfRow(1), palette.color(QPalette::Base).rgb() & 0xFFFFFF);
}

// Each colour byte is shifted into the high byte of its channel (0x12 → 0x1200), in red, green,
// blue order.
TEST(CoolListColors, GradientChannelsAreTheBytesShiftedLeftByEight)
{
    const auto channels = spare::ColorToVertex(forms::rgb(0x12, 0xAB, 0x03));
    EXPECT_EQ(channels[0], 0x1200);
    EXPECT_EQ(channels[1], 0xAB00);
    EXPECT_EQ(channels[2], 0x0300);
}

// Every style on one picture (saved for a look), one text-free pixel checked per style.
TEST_F(ListFixture, SelectedRowsArePaintedInTheirStyle)
{
    const forms::ColorRef back = forms::rgb(0xF0, 0xCC, 0xAA);
    const forms::ColorRef selected = forms::rgb(0x3F, 0xAA, 0xCC);
    const forms::ColorRef g1 = forms::rgb(0xFF, 0, 0);
    const forms::ColorRef g2 = forms::rgb(0, 0, 0xFF);
    list->setBackNormal(back);
    list->setBackSelected(selected);
    list->setBackSelectedG1(g1);
    list->setBackSelectedG2(g2);
    list->setBoxBorder(forms::rgb(0, 0, 0));
    list->setSelectMode(spare::SelectMulti);
    fill({"Solid", "Tint", "Gradient vertical", "Gradient horizontal", "Round box", "Underline", "Picture",
          "not selected"});
    for (vb::Integer i = 0; i < 7; ++i)
        list->setItemSelected(i, true);

    QImage sheet(200 * 7, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int style = spare::StyleSolid; style <= spare::StylePicture; ++style) {
        list->setSelectModeStyle(style);
        const QImage& image = list->surfaceImage();
        painter.drawImage(200 * style, 0, image);
        const QRgb at = pixelOfRow(style);
        switch (style) {
        case spare::StyleTint: EXPECT_EQ(at, qrgbOf(back & selected)); break;
        // In the vertical gradient, the top pixel of row 2 is near G1 (red) and its bottom pixel
        // near G2 (blue).
        case spare::StyleGradientVertical:
            EXPECT_GT(qRed(image.pixel(150, 2 * 20)), 200);
            EXPECT_GT(qBlue(image.pixel(150, 2 * 20 + 19)), 200);
            break;
        // In the horizontal gradient, row 3 runs from G1 (red) at its left edge to G2 (blue) at
        // its right edge.
        case spare::StyleGradientHorizontal:
            EXPECT_GT(qRed(image.pixel(1, 3 * 20 + 10)), 200);
            EXPECT_GT(qBlue(image.pixel(198, 3 * 20 + 10)), 200);
            break;
        // In the round box, the row's corner keeps the back colour, the pixel diagonally inside it
        // is the black border, and the middle is the selected colour.
        case spare::StyleRoundBox:
            EXPECT_EQ(image.pixel(0, 4 * 20) & 0xFFFFFF, qrgbOf(back));      // the margin
            EXPECT_EQ(image.pixel(1, 4 * 20 + 1) & 0xFFFFFF, qrgbOf(0));     // the outline
            EXPECT_EQ(at, qrgbOf(selected));
            break;
        // Underline leaves the middle of the row in the back colour.
        case spare::StyleUnderline: EXPECT_EQ(at, qrgbOf(back)); break;
        default: EXPECT_EQ(at, qrgbOf(selected)) << "style " << style; break;
        }
        EXPECT_EQ(pixelOfRow(7), qrgbOf(back)) << "style " << style;
        EXPECT_EQ(pixelOfRow(9), qrgbOf(back)); // below the last item
    }
    painter.end();
    sheet.save(QDir::temp().filePath(QStringLiteral("coollist-styles.png")));
}

} // namespace
