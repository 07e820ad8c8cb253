#pragma once
// The program's Qt windows as the "API" script object sees them. A window's
// class name is its Qt class name ("QMainWindow", "QLineEdit") or its object
// name ("QXMain", "txtName"); class names and titles match in any case.
// Handles are handed out on first sight and stay with their widget, menu or
// menu command until it is destroyed, after which they name nothing. Messages understood:
// WM_GETTEXTLENGTH, WM_GETTEXT, WM_SETTEXT (text only through a text buffer),
// WM_COMMAND (triggers a menu command of the window), WM_SYSCOMMAND (close,
// minimise, maximise, restore), WM_KEYDOWN/WM_KEYUP and WM_LBUTTONDOWN/
// WM_LBUTTONDBLCLK (delivered as Qt key and mouse events); others answer 0.
#include "core/window_system.h"

#include <QHash>
#include <QPointer>

class QAction;
class QObject;
class QWidget;

class QtWindowSystem : public WindowSystem {
public:
    vb::Long findWindow(const QString& className, const QString& windowName) override;
    vb::Long findChildWindow(vb::Long parent, vb::Long childAfter, const QString& className,
        const QString& windowName) override;
    vb::Long sendMessage(vb::Long window, vb::Long message, vb::Long wParam, vb::Long lParam) override;
    vb::Long sendTextMessage(vb::Long window, vb::Long message, vb::Long wParam, QString& text) override;
    vb::Long menuBar(vb::Long window) override;
    vb::Long menuItemCount(vb::Long menu) override;
    vb::Long menuItemId(vb::Long menu, vb::Long position) override;
    vb::Long menuTextLength(vb::Long menu, vb::Long item, vb::Long maxLength, vb::Long flags) override;
    vb::Long subMenu(vb::Long menu, vb::Long position) override;

    // The handle of a widget, menu or menu command (assigned on first use).
    vb::Long handleOf(QObject* object);
    QObject* objectOf(vb::Long handle) const;

private:
    QWidget* widgetOf(vb::Long handle) const;
    QAction* menuItem(vb::Long menu, vb::Long position) const;

    QHash<vb::Long, QPointer<QObject>> objects_;
    QHash<const QObject*, vb::Long> handles_;
    vb::Long next_ = 1;
};

// Installs one QtWindowSystem for the program's lifetime (the window layer calls
// this once a QApplication exists).
void installQtWindowSystem();
