#pragma once
// The program's own windows and menus as the "API" script object reaches them:
// 32-bit handles, messages by number. The window layer installs an
// implementation over its widgets; without one no window exists, so every
// lookup answers "not found" (0, or -1 where the platform call gives -1).
#include "platform/vb/vb_rules.h"

#include <QString>

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A top-level window by class name and title; an empty title matches any. 0 when none.
    virtual vb::Long findWindow(const QString& className, const QString& windowName) = 0;
    // The next child of parent after childAfter (0: the first); parent 0 searches
    // the top-level windows. An empty title matches any. 0 when none.
    virtual vb::Long findChildWindow(vb::Long parent, vb::Long childAfter, const QString& className,
        const QString& windowName) = 0;
    // A message with two numbers; 0 for a window or message it does not know.
    virtual vb::Long sendMessage(vb::Long window, vb::Long message, vb::Long wParam, vb::Long lParam) = 0;
    // A message whose second parameter is a text buffer the window may read
    // (WM_SETTEXT) or fill (WM_GETTEXT, up to wParam - 1 characters).
    virtual vb::Long sendTextMessage(vb::Long window, vb::Long message, vb::Long wParam, QString& text) = 0;

    // The window's menu bar; 0 when it has none.
    virtual vb::Long menuBar(vb::Long window) = 0;
    // Items of a menu (separators included); -1 for an unknown menu.
    virtual vb::Long menuItemCount(vb::Long menu) = 0;
    // Command identifier of the item at position; -1 for a submenu or an unknown item.
    virtual vb::Long menuItemId(vb::Long menu, vb::Long position) = 0;
    // Characters of the item's text that fit maxLength - 1 (all of them for
    // maxLength 0); flags 0x400 picks the item by position, else by command identifier.
    virtual vb::Long menuTextLength(vb::Long menu, vb::Long item, vb::Long maxLength, vb::Long flags) = 0;
    // The drop-down menu opened by the item at position; 0 when it opens none.
    virtual vb::Long subMenu(vb::Long menu, vb::Long position) = 0;
};

// Message numbers the "API" object knows by name.
namespace wm {
constexpr vb::Long SetText = 12;
constexpr vb::Long GetText = 13;
constexpr vb::Long GetTextLength = 14;
constexpr vb::Long KeyDown = 256;
constexpr vb::Long KeyUp = 257;
constexpr vb::Long Command = 273;
constexpr vb::Long SysCommand = 274;
constexpr vb::Long LButtonDown = 513;
constexpr vb::Long LButtonDblClk = 515;
constexpr vb::Long MenuByPosition = 0x400;
} // namespace wm

// The installed implementation, or one that has no windows. Not owned;
// nullptr restores the empty one.
WindowSystem& windowSystem();
void setWindowSystem(WindowSystem* system);
