// Combo and list boxes: selection rules, when Click and Change fire, and the
// tooltip of an entry too long for its closed box.
#include "platform/forms/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

using forms::ComboBox;
using forms::ListBox;

namespace {
// One box is list style by default and one is editable (DropdownCombo). Both get the same three
// items and handlers.
struct ComboFixture : ::testing::Test {
    QWidget window;
    forms::Form form{&window};
    ComboBox& list = form.add<ComboBox>(QStringLiteral("cboList"));
    ComboBox& edit = form.add<ComboBox>(QStringLiteral("cboEdit"), nullptr, -1, ComboBox::DropdownCombo);
    int clicks = 0;
    int changes = 0;

    void SetUp() override
    {
        for (ComboBox* box : {&list, &edit}) {
            box->Click = [this] { ++clicks; };
            box->Change = [this] { ++changes; };
            for (const char* item : {"Human", "Elf", "Dwarf"})
                box->AddItem(QString::fromLatin1(item));
        }
        clicks = changes = 0;
    }
};

// Returns the VbError number, or 0 when the call throws nothing. Other exception types pass
// through.
int vbErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}
} // namespace

TEST_F(ComboFixture, AddingItemsSelectsNothing)
{
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), QString());
    EXPECT_EQ(edit.ListIndex(), -1);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(clicks, 0);
}

// Click fires only when the index actually changes. Going back to -1 counts as a change and
// empties Text.
TEST_F(ComboFixture, CodeChangingListIndexFiresClickOnce)
{
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), QStringLiteral("Elf"));
    list.setListIndex(1); // unchanged
    EXPECT_EQ(clicks, 1);
    list.setListIndex(-1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), QString());
}

// Sets the widget's index and then emits activated, the way a user pick does. The pair fires Click
// once, not twice.
TEST_F(ComboFixture, UserPickFiresClick)
{
    list.combo()->setCurrentIndex(2);
    emit list.combo()->activated(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.ListIndex(), 2);
}

// "dwarf" selects index 2, and Text takes the item's own spelling "Dwarf". A text with no match
// raises 383 and keeps the selection.
TEST_F(ComboFixture, ListStyleTextSelectsIgnoringCase)
{
    list.setText(QStringLiteral("dwarf"));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), QStringLiteral("Dwarf"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(vbErrorOf([&] { list.setText(QStringLiteral("Orc")); }), 383);
    EXPECT_EQ(list.ListIndex(), 2);
}

// The editable box fires Change, not Click. An exact match selects its item. Typing over it in the
// line edit drops the index to -1.
TEST_F(ComboFixture, EditableTextFiresChangeAndSelectsAMatch)
{
    edit.setText(QStringLiteral("Gnome"));
    EXPECT_EQ(edit.Text(), QStringLiteral("Gnome"));
    EXPECT_EQ(edit.ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    edit.setText(QStringLiteral("Elf"));
    EXPECT_EQ(edit.ListIndex(), 1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(clicks, 0);
    edit.combo()->lineEdit()->setText(QStringLiteral("Elfish")); // typed over the selection
    EXPECT_EQ(edit.ListIndex(), -1);
}

// A bad ListIndex raises 380, and reading ItemData or setting List past the end raises 381.
// AddItem and RemoveItem at a bad index raise 5. Reading List out of range returns an empty string
// instead.
TEST_F(ComboFixture, BadIndexesRaiseTheirErrors)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    const std::vector<Case> cases = {
        {"ListIndex past the end", [&] { list.setListIndex(3); }, 380},
        {"ListIndex below -1", [&] { list.setListIndex(-2); }, 380},
        {"ItemData past the end", [&] { list.ItemData(3); }, 381},
        {"List set past the end", [&] { list.setList(5, QStringLiteral("x")); }, 381},
        {"AddItem past the end", [&] { list.AddItem(QStringLiteral("x"), 5); }, 5},
        {"RemoveItem past the end", [&] { list.RemoveItem(3); }, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vbErrorOf(c.call), c.error) << c.what;
    EXPECT_EQ(list.List(7), QString());
    EXPECT_EQ(list.List(-1), QString());
}

// Elf at 1 moves to 2 when Gnome is inserted at 0 and back to 1 when Gnome is removed, staying
// selected. Removing Elf itself deselects without firing Click, so clicks stays 1.
TEST_F(ComboFixture, RemovingAndInsertingKeepTheSelectedEntry)
{
    list.setListIndex(1); // Elf
    list.AddItem(QStringLiteral("Gnome"), 0);
    EXPECT_EQ(list.Text(), QStringLiteral("Elf"));
    list.RemoveItem(0);
    EXPECT_EQ(list.Text(), QStringLiteral("Elf"));
    list.RemoveItem(1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 1);
    list.setItemData(0, 42);
    EXPECT_EQ(list.ItemData(0), 42);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

// In a box 90 px wide, only an entry that does not fit gets a tooltip. "Elf" shows none.
TEST(ClosedListTest, AnEntryTooLongForTheBoxIsItsTooltip)
{
    QWidget window;
    forms::Form form{&window};
    ComboBox& list = form.add<ComboBox>(QStringLiteral("cboList"));
    list.widget()->resize(90, 20);
    const QString longEntry = QStringLiteral("Knowledge (Architecture and Engineering)");
    list.AddItem(QStringLiteral("Elf"));
    list.AddItem(longEntry);
    window.show();
    const struct {
        int index;
        QString tip; // empty: no tooltip
    } cases[] = {{0, QString()}, {1, longEntry}};
    for (const auto& c : cases) {
        list.setListIndex(c.index);
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), list.widget()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list.widget(), &hover);
        // Converted to std::string so a failure prints the texts.
        EXPECT_EQ((QToolTip::isVisible() ? QToolTip::text() : QString()).toStdString(), c.tip.toStdString()) << c.index;
    }
}

// Setting the same index twice fires one Click. Removing the selected entry empties Text and fires
// nothing.
TEST(ListBoxTest, SelectionAndClick)
{
    QWidget window;
    forms::Form form(&window);
    ListBox& box = form.add<ListBox>(QStringLiteral("lstItems"));
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.AddItem(QStringLiteral("a"));
    box.AddItem(QStringLiteral("b"));
    EXPECT_EQ(box.ListIndex(), -1);
    box.setListIndex(1);
    box.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Text(), QStringLiteral("b"));
    box.RemoveItem(1);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(clicks, 1);
}

// Entries keep the sizes a plain list gives them: rows, widths and the
// horizontal scroll bar of long names, after a font change and a renamed entry.
TEST(ListBoxTest, EntriesAreSizedAsAPlainListSizesThem)
{
    QWidget window;
    window.resize(400, 300);
    forms::Form form(&window);
    ListBox& box = form.add<ListBox>(QStringLiteral("StatBlockList"));
    // A plain QListWidget with the same geometry and entries is the measure the box is compared
    // against.
    auto* plain = new QListWidget(&window);
    for (QListWidget* list : {box.list(), plain})
        list->setGeometry(0, 0, 120, 100);
    // The list mixes an empty string with names wide enough to need a horizontal scroll bar.
    const QString names[] = {QStringLiteral("Ann"),
                             QStringLiteral("Bartholomew Quillsworth the Elder of the Northern Marches -[2]"),
                             QString(),
                             QStringLiteral("W"),
                             QStringLiteral("Mira Tall\u00E9n-Sorrowsong, Keeper of Nine Gates")};
    window.show();
    for (const QString& name : names) {
        box.AddItem(name);
        plain->addItem(name);
        box.setListIndex(box.ListCount() - 1);
        plain->setCurrentRow(plain->count() - 1);
    }
    // Compares every row's rectangle and both scroll ranges. The assert stops this check when the
    // counts differ.
    const auto expectSameLayout = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(box.ListCount(), plain->count());
        for (int row = 0; row < plain->count(); ++row)
            EXPECT_EQ(box.list()->visualItemRect(box.list()->item(row)), plain->visualItemRect(plain->item(row))) << row;
        EXPECT_EQ(box.list()->horizontalScrollBar()->maximum(), plain->horizontalScrollBar()->maximum());
        EXPECT_EQ(box.list()->verticalScrollBar()->maximum(), plain->verticalScrollBar()->maximum());
    };
    expectSameLayout("added");
    EXPECT_GT(plain->horizontalScrollBar()->maximum(), 0); // the long names are wider than the list
    for (QListWidget* list : {box.list(), plain})
        list->setFont(QFont(QStringLiteral("Courier"), 17));
    expectSameLayout("a larger font");
    box.setList(3, QStringLiteral("Wulfgar Stonehammer of Clan Deepdelve, Thane of the Iron Halls"));
    plain->item(3)->setText(QStringLiteral("Wulfgar Stonehammer of Clan Deepdelve, Thane of the Iron Halls"));
    expectSameLayout("an entry renamed");
    box.AddItem(QStringLiteral("Zed"), 0);
    plain->insertItem(0, QStringLiteral("Zed"));
    expectSameLayout("an entry put first");
}

namespace {
// Records each object that receives a paint event. It returns false so painting still happens.
struct PaintedWidgets : QObject {
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};
} // namespace

// A list's scroll bar that changes with a new entry repaints with the list's
// rows, not with the frame and window under it.
TEST(ListBoxTest, AScrollBarThatChangesRepaintsAlone)
{
    QWidget window;
    window.resize(300, 200);
    forms::Form form(&window);
    ListBox& box = form.add<ListBox>(QStringLiteral("StatBlockList"));
    box.list()->setGeometry(10, 10, 120, 100);
    for (int i = 0; i < 20; ++i)
        box.AddItem(QStringLiteral("Entry %1").arg(i));
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(box.list()->verticalScrollBar()->isVisible());

    PaintedWidgets watch;
    // A filter on the application sees events for every object, the scroll bar included.
    qApp->installEventFilter(&watch);
    box.AddItem(QStringLiteral("One more"));
    box.setListIndex(box.ListCount() - 1);
    QApplication::processEvents();
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.painted.contains(box.list()->verticalScrollBar()));
    EXPECT_FALSE(watch.painted.contains(&window));
    // The check is on the list widget object, not on its viewport, where the rows paint.
    EXPECT_FALSE(watch.painted.contains(box.list()));
}

namespace {
template <class Box>
QStringList entries(const Box& box)
{
    QStringList result;
    for (int i = 0; i < box.ListCount(); ++i)
        result << box.List(i);
    return result;
}

// A sorted box files each new entry by its text, letter case ignored; an entry
// given an index goes there, and the selected entry stays selected.
template <class Box>
void checkSorted(Box& box)
{
    // "elf", "Dwarf", "human" and "Elf" file as Dwarf, elf, Elf, human. The two elves, equal once
    // case is ignored, keep the order they came in, so index 1 is "elf". Aasimar then goes first
    // and pushes elf to index 2, still selected.
    box.setSorted(true);
    for (const char* item : {"elf", "Dwarf", "human", "Elf"})
        box.AddItem(QString::fromLatin1(item));
    box.setListIndex(1); // elf
    box.AddItem(QStringLiteral("Aasimar"));
    EXPECT_EQ(entries(box), (QStringList{"Aasimar", "Dwarf", "elf", "Elf", "human"}));
    EXPECT_EQ(box.Text(), QStringLiteral("elf"));
    // An explicit index overrides the sort.
    box.AddItem(QStringLiteral("Zombie"), 0);
    EXPECT_EQ(box.List(0), QStringLiteral("Zombie"));
}
} // namespace

TEST(SortedListsTest, ComboAndListBoxesFileNewEntriesInOrder)
{
    QWidget window;
    forms::Form form(&window);
    // Both box types must meet the same rules.
    checkSorted(form.add<ComboBox>(QStringLiteral("cboSorted")));
    checkSorted(form.add<ListBox>(QStringLiteral("lstSorted")));
}
