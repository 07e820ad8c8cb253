// Pop-up menus: items in call order, a sub-menu, the chosen identifier.
#include "spare_ui/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

using spare::cVBPopUpMenu;

namespace {

QStringList captions(const QMenu* menu)
{
    QStringList all;
    for (const QAction* action : menu->actions())
        all << action->text();
    return all;
}

// Answers the next pop-up menu: chooses its item at position, or dismisses it (-1).
void answerMenu(int position)
{
    QTimer::singleShot(50, [position] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        if (position < 0) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(popup, &escape);
            return;
        }
        popup->setActiveAction(popup->actions()[position]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(popup, &enter);
    });
}

TEST(PopUpMenu, ItemsStandInCallOrderWithTheSubMenuInItsPlace)
{
    cVBPopUpMenu menu;
    menu.CreateMenuPopUp();
    menu.AddMenu(QStringLiteral("Open"), 0, 0, 10);
    menu.CreateSubMenu(QStringLiteral("Recent"), 0, 0, 0);
    menu.AddMenu(QStringLiteral("Close"), 0, spare::MenuStateGrayed, 30);
    menu.SubMenu()->Add(QStringLiteral("First"), 0, 0, 21);
    menu.SubMenu()->Add(QStringLiteral("Second"), 0, spare::MenuStateChecked, 22);
    EXPECT_EQ(captions(menu.menu()), (QStringList{"Open", "Recent", "Close"}));
    const QList<QAction*> items = menu.menu()->actions();
    ASSERT_NE(items[1]->menu(), nullptr);
    EXPECT_EQ(items[2]->menu(), nullptr);
    EXPECT_FALSE(items[2]->isEnabled());
    EXPECT_EQ(captions(items[1]->menu()), (QStringList{"First", "Second"}));
    EXPECT_TRUE(items[1]->menu()->actions()[1]->isChecked());

    menu.CreateSubMenu(QStringLiteral("More"), 0, 0, 0);
    menu.SubMenu()->Add(QStringLiteral("Third"), 0, 0, 41);
    EXPECT_EQ(captions(menu.menu()->actions()[3]->menu()), QStringList{"Third"});
    EXPECT_EQ(captions(items[1]->menu()), (QStringList{"First", "Second"}));
}

TEST(PopUpMenu, ShowMenuGivesTheChosenIdentifierOrZero)
{
    cVBPopUpMenu menu;
    menu.CreateMenuPopUp();
    menu.AddMenu(QStringLiteral("One"), 0, 0, 1);
    menu.AddMenu(QStringLiteral("Two"), 0, 0, 2);
    answerMenu(1);
    EXPECT_EQ(menu.ShowMenu(), 2);
    answerMenu(-1);
    EXPECT_EQ(menu.ShowMenu(), 0);
}

TEST(PopUpMenu, UnloadFreesTheMenusAndMayBeRepeated)
{
    cVBPopUpMenu menu;
    menu.AddMenu(QStringLiteral("Lost"), 0, 0, 1); // no menu yet: nothing to add to
    menu.CreateMenuPopUp();
    menu.CreateSubMenu(QStringLiteral("Sub"), 0, 0, 0);
    QPointer<QMenu> top = menu.menu();
    QPointer<QMenu> sub = top->actions()[0]->menu();
    menu.MenuUnload();
    menu.MenuUnload();
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_EQ(menu.ShowMenu(), 0);
    menu.SubMenu()->Add(QStringLiteral("after"), 0, 0, 5); // harmless on a freed menu
}

TEST(PopUpMenu, EndingTheObjectFreesItsMenu)
{
    QPointer<QMenu> top;
    {
        cVBPopUpMenu menu;
        menu.CreateMenuPopUp();
        top = menu.menu();
    }
    EXPECT_TRUE(top.isNull());
}

} // namespace
