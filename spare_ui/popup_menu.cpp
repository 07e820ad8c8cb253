#include "spare_ui/popup_menu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace spare {

namespace {

// Inserts an item at a position (at the end when the position is past it);
// nothing happens without a menu.
void insertItem(QMenu* menu, vb::Long position, const QString& caption, vb::Long itemType,
                vb::Long itemState, vb::Long itemId, QMenu* subMenu)
{
    if (!menu)
        return;
    auto* action = new QAction(caption, menu);
    action->setSeparator((itemType & MenuTypeSeparator) != 0);
    action->setData(static_cast<int>(itemId));
    action->setEnabled((itemState & MenuStateGrayed) == 0);
    if (itemState & MenuStateChecked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    if (itemState & MenuStateDefault) {
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
    }
    if (subMenu)
        action->setMenu(subMenu);
    const QList<QAction*> items = menu->actions();
    if (position >= 0 && position < items.size())
        menu->insertAction(items[position], action);
    else
        menu->addAction(action);
}

} // namespace

cVBSubMenu::~cVBSubMenu()
{
    // A sub-menu attached to no menu has nothing else to free it.
    if (menu_ && !menu_->parent())
        delete menu_.data();
}

QMenu* cVBSubMenu::CreatePopUp(QMenu* parent)
{
    menu_ = new QMenu(parent); // goes with the menu it is attached to
    return menu_;
}

void cVBSubMenu::Add(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId)
{
    insertItem(menu_, nextPosition_, caption, itemType, itemState, itemId, nullptr);
    ++nextPosition_;
}

cVBPopUpMenu::~cVBPopUpMenu()
{
    MenuUnload();
}

void cVBPopUpMenu::CreateMenuPopUp()
{
    menu_ = new QMenu();
}

void cVBPopUpMenu::AddMenu(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId)
{
    insertItem(menu_, nextPosition_, caption, itemType, itemState, itemId, nullptr);
    ++nextPosition_;
}

void cVBPopUpMenu::CreateSubMenu(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId)
{
    subMenu_ = std::make_unique<cVBSubMenu>();
    QMenu* handle = subMenu_->CreatePopUp(menu_);
    insertItem(menu_, nextPosition_, caption, itemType, itemState, itemId, handle);
    ++nextPosition_;
}

vb::Long cVBPopUpMenu::ShowMenu()
{
    if (!menu_)
        return 0;
    const QAction* chosen = menu_->exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

void cVBPopUpMenu::MenuUnload()
{
    delete menu_.data(); // the sub-menus go with it; a second call finds nothing
}

} // namespace spare
