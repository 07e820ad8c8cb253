#pragma once
// Events that only some windows bind: a control taking or losing the focus, the mouse
// moving over a control (or over the pages of a tab strip), a double click on
// a list entry; any one kind of event of a widget. Each handler lives as long
// as the control's widget (or the owner given).
#include <QEvent>
#include <functional>

class QObject;
class QWidget;

namespace forms {
class Control;
class ListBox;

// Calls handler before widget handles each event of the type.
void onEvent(QWidget* widget, QEvent::Type type, std::function<void()> handler, QObject* owner = nullptr);

void onGotFocus(Control& control, std::function<void()> handler);
void onLostFocus(Control& control, std::function<void()> handler);
void onMouseMove(Control& control, std::function<void()> handler);
void onDoubleClick(ListBox& list, std::function<void()> handler);
} // namespace forms
