#include "core/script_ui/qt_window_system.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr vb::Long SysClose = 0xF060;
constexpr vb::Long SysMinimize = 0xF020;
constexpr vb::Long SysMaximize = 0xF030;
constexpr vb::Long SysRestore = 0xF120;

bool matches(const QWidget* w, const QString& className, const QString& windowName)
{
    const bool classMatches = className.compare(QLatin1String(w->metaObject()->className()), Qt::CaseInsensitive) == 0
        || (!w->objectName().isEmpty() && className.compare(w->objectName(), Qt::CaseInsensitive) == 0);
    return classMatches && (windowName.isEmpty() || windowName.compare(w->windowTitle(), Qt::CaseInsensitive) == 0);
}

QString widgetText(const QWidget* w)
{
    if (w->isWindow())
        return w->windowTitle();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return w->windowTitle();
}

bool setWidgetText(QWidget* w, const QString& text)
{
    if (w->isWindow())
        w->setWindowTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->isEditable())
            return false;
        c->setEditText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else
        w->setWindowTitle(text);
    return true;
}

// Virtual-key code to Qt key: letters and digits share their codes; a few others.
int qtKey(vb::Long vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return static_cast<int>(vk);
    switch (vk) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 32: return Qt::Key_Space;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 46: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

QString keyText(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(key)).toLower();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return QString(QChar(key));
    return QString();
}

QList<QAction*> menuActions(const QWidget* menu)
{
    if (qobject_cast<const QMenuBar*>(menu) || qobject_cast<const QMenu*>(menu))
        return menu->actions();
    return {};
}

bool isMenu(const QWidget* w) { return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w); }

// True when the action sits in a menu of the window (or in one of its submenus).
bool inWindow(const QAction* action, const QWidget* window)
{
    for (QObject* o : action->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        if (w->window() == window)
            return true;
        if (auto* m = qobject_cast<QMenu*>(w); m && m->menuAction() && inWindow(m->menuAction(), window))
            return true;
    }
    return false;
}

bool inMenu(const QAction* action, const QWidget* menu)
{
    for (QAction* a : menuActions(menu)) {
        if (a == action || (a->menu() && inMenu(action, a->menu())))
            return true;
    }
    return false;
}

} // namespace

vb::Long QtWindowSystem::handleOf(QObject* object)
{
    if (!object)
        return 0;
    const auto it = handles_.constFind(object);
    if (it != handles_.cend() && objects_.value(*it) == object)
        return *it;
    const vb::Long handle = next_++;
    handles_.insert(object, handle);
    objects_.insert(handle, object);
    return handle;
}

QObject* QtWindowSystem::objectOf(vb::Long handle) const { return objects_.value(handle).data(); }

QWidget* QtWindowSystem::widgetOf(vb::Long handle) const { return qobject_cast<QWidget*>(objectOf(handle)); }

vb::Long QtWindowSystem::findWindow(const QString& className, const QString& windowName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (matches(w, className, windowName))
            return handleOf(w);
    }
    return 0;
}

vb::Long QtWindowSystem::findChildWindow(vb::Long parent, vb::Long childAfter, const QString& className,
    const QString& windowName)
{
    QWidgetList candidates;
    if (parent == 0) {
        candidates = QApplication::topLevelWidgets();
    } else if (QWidget* p = widgetOf(parent)) {
        candidates = p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    } else {
        return 0;
    }
    qsizetype from = 0;
    if (childAfter != 0) {
        from = candidates.indexOf(widgetOf(childAfter)) + 1;
        if (from == 0)
            return 0;
    }
    for (qsizetype i = from; i < candidates.size(); ++i) {
        if (matches(candidates[i], className, windowName))
            return handleOf(candidates[i]);
    }
    return 0;
}

vb::Long QtWindowSystem::sendMessage(vb::Long window, vb::Long message, vb::Long wParam, vb::Long lParam)
{
    QWidget* w = widgetOf(window);
    if (!w)
        return 0;
    switch (message) {
    case wm::GetTextLength:
        return static_cast<vb::Long>(widgetText(w).size());
    case wm::Command:
        if (auto* action = qobject_cast<QAction*>(objectOf(wParam & 0xFFFF)); action && inWindow(action, w->window()))
            action->trigger();
        return 0;
    case wm::SysCommand:
        switch (wParam & 0xFFF0) {
        case SysClose: w->close(); break;
        case SysMinimize: w->showMinimized(); break;
        case SysMaximize: w->showMaximized(); break;
        case SysRestore: w->showNormal(); break;
        }
        return 0;
    case wm::KeyDown:
    case wm::KeyUp: {
        const int key = qtKey(wParam);
        QKeyEvent event(message == wm::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
            keyText(key));
        QCoreApplication::sendEvent(w, &event);
        return 0;
    }
    case wm::LButtonDown:
    case wm::LButtonDblClk: {
        const QPointF at(static_cast<qint16>(lParam & 0xFFFF), static_cast<qint16>((lParam >> 16) & 0xFFFF));
        QMouseEvent event(message == wm::LButtonDown ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, at,
            w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
        return 0;
    }
    default:
        // WM_GETTEXT and WM_SETTEXT need a text buffer, which a number is not.
        return 0;
    }
}

vb::Long QtWindowSystem::sendTextMessage(vb::Long window, vb::Long message, vb::Long wParam, QString& text)
{
    QWidget* w = widgetOf(window);
    if (!w)
        return 0;
    switch (message) {
    case wm::SetText:
        return setWidgetText(w, text) ? 1 : 0;
    case wm::GetText:
        if (wParam <= 0)
            return 0;
        text = widgetText(w).left(wParam - 1);
        return static_cast<vb::Long>(text.size());
    default:
        return sendMessage(window, message, wParam, 0);
    }
}

vb::Long QtWindowSystem::menuBar(vb::Long window)
{
    QWidget* w = widgetOf(window);
    return w ? handleOf(w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) : 0;
}

vb::Long QtWindowSystem::menuItemCount(vb::Long menu)
{
    QWidget* m = widgetOf(menu);
    return m && isMenu(m) ? static_cast<vb::Long>(m->actions().size()) : -1;
}

QAction* QtWindowSystem::menuItem(vb::Long menu, vb::Long position) const
{
    QWidget* m = widgetOf(menu);
    const QList<QAction*> actions = m ? menuActions(m) : QList<QAction*>();
    return position >= 0 && position < actions.size() ? actions[position] : nullptr;
}

vb::Long QtWindowSystem::menuItemId(vb::Long menu, vb::Long position)
{
    QAction* action = menuItem(menu, position);
    if (!action || action->menu())
        return -1;
    return action->isSeparator() ? 0 : handleOf(action);
}

vb::Long QtWindowSystem::menuTextLength(vb::Long menu, vb::Long item, vb::Long maxLength, vb::Long flags)
{
    QAction* action = nullptr;
    if (flags & wm::MenuByPosition) {
        action = menuItem(menu, item);
    } else if (auto* a = qobject_cast<QAction*>(objectOf(item)); a && widgetOf(menu) && inMenu(a, widgetOf(menu))) {
        action = a;
    }
    if (!action)
        return 0;
    const vb::Long length = static_cast<vb::Long>(action->text().size());
    return maxLength <= 0 ? length : qMin(length, maxLength - 1);
}

vb::Long QtWindowSystem::subMenu(vb::Long menu, vb::Long position)
{
    QAction* action = menuItem(menu, position);
    return action && action->menu() ? handleOf(action->menu()) : 0;
}

void installQtWindowSystem()
{
    static QtWindowSystem system;
    setWindowSystem(&system);
}
