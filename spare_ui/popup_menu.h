#pragma once
// cVBPopUpMenu: a context menu built at run time from plain items and one
// sub-menu (cVBSubMenu), shown at the mouse cursor; ShowMenu gives the chosen
// item's identifier, or 0 when the menu was dismissed. Items are appended in
// the order of the calls. The menus are freed by MenuUnload or, at the
// latest, when the object ends.
#include "platform/vb/vb_rules.h"

#include <QPointer>
#include <QString>
#include <memory>

class QMenu;

namespace spare {

// Item types and states the menus understand (the Windows menu flags).
constexpr vb::Long MenuTypeString = 0;
constexpr vb::Long MenuTypeSeparator = 0x800;
constexpr vb::Long MenuStateGrayed = 0x3;
constexpr vb::Long MenuStateChecked = 0x8;
constexpr vb::Long MenuStateDefault = 0x1000;

class cVBSubMenu {
public:
    cVBSubMenu() = default;
    ~cVBSubMenu();
    cVBSubMenu(const cVBSubMenu&) = delete;
    cVBSubMenu& operator=(const cVBSubMenu&) = delete;

    void Add(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId);

private:
    friend class cVBPopUpMenu;
    QMenu* CreatePopUp(QMenu* parent);
    QPointer<QMenu> menu_;
    vb::Long nextPosition_ = 0;
};

class cVBPopUpMenu {
public:
    cVBPopUpMenu() = default;
    ~cVBPopUpMenu();
    cVBPopUpMenu(const cVBPopUpMenu&) = delete;
    cVBPopUpMenu& operator=(const cVBPopUpMenu&) = delete;

    void CreateMenuPopUp();
    void AddMenu(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId);
    void CreateSubMenu(const QString& caption, vb::Long itemType, vb::Long itemState, vb::Long itemId);
    // The sub-menu of the last CreateSubMenu; null before one.
    cVBSubMenu* SubMenu() const { return subMenu_.get(); }
    vb::Long ShowMenu();
    void MenuUnload();

    QMenu* menu() const { return menu_; }

private:
    QPointer<QMenu> menu_;
    std::unique_ptr<cVBSubMenu> subMenu_;
    vb::Long nextPosition_ = 0;
};

} // namespace spare
