/*
 * Binds handlers to single Qt event types and to a list's double click. onEvent installs an
 * EventHook filter whose QObject parent decides how long the handler lives, and the focus and
 * mouse helpers are built on it. Mouse moves also need mouse tracking switched on, and for a tab
 * strip the handler goes onto every page as well.
 */
#include "platform/forms/control_events.h"

#include "platform/forms/control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/tab_strip.h"

#include <QEvent>
#include <QListWidget>
#include <QTabWidget>
#include <QWidget>

namespace forms {

namespace {

// Runs one handler whenever its watched object receives an event of one type.
class EventHook : public QObject {
public:
    EventHook(QObject* parent, QEvent::Type type, std::function<void()> handler)
        : QObject(parent), type_(type), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_ && handler_)
            handler_();
        // Returning false lets the widget go on to handle the event itself.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> handler_;
};

} // namespace

void onEvent(QWidget* widget, QEvent::Type type, std::function<void()> handler, QObject* owner)
{
    // The hook becomes a child of owner, or of the widget, and goes away with it, which ends the
    // handler.
    widget->installEventFilter(new EventHook(owner ? owner : widget, type, std::move(handler)));
}

void onGotFocus(Control& control, std::function<void()> handler)
{
    onEvent(control.widget(), QEvent::FocusIn, handler);
}

void onLostFocus(Control& control, std::function<void()> handler)
{
    onEvent(control.widget(), QEvent::FocusOut, handler);
}

void onMouseMove(Control& control, std::function<void()> handler)
{
    QWidget* widget = control.widget();
    // Without tracking, Qt reports moves only while a mouse button is held down.
    widget->setMouseTracking(true);
    onEvent(widget, QEvent::MouseMove, handler);
    // A tab strip's own surface is mostly its pages.
    if (control.kind() == ControlKind::TabStrip) {
        // The cast matches because kind() has just reported a tab strip.
        auto& strip = static_cast<TabStrip&>(control);
        // Only pages that already exist get the handler; Tabs() is read once, here.
        for (int tab = 0; tab < strip.Tabs(); ++tab) {
            strip.page(tab)->setMouseTracking(true);
            onEvent(strip.page(tab), QEvent::MouseMove, handler);
        }
    }
}

void onDoubleClick(ListBox& list, std::function<void()> handler)
{
    // The connection ends when the list's widget is destroyed; the lambda holds its own copy of
    // handler and skips it when empty.
    QObject::connect(list.list(), &QListWidget::itemDoubleClicked, list.widget(),
                     [handler] { if (handler) handler(); });
}

} // namespace forms
