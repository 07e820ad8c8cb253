#pragma once
// Events that only some windows bind: a control taking or losing the focus, the mouse
// moving over a control (or over the pages of a tab strip), a double click on
// a list entry. Each handler lives as long as the control's widget.
#include <functional>

namespace forms {
class Control;
class ListBox;

void onGotFocus(Control& control, std::function<void()> handler);
void onLostFocus(Control& control, std::function<void()> handler);
void onMouseMove(Control& control, std::function<void()> handler);
void onDoubleClick(ListBox& list, std::function<void()> handler);
} // namespace forms
