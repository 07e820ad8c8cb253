#pragma once
// Small builders shared by the main window's panels: controls in the window's
// compact row font, placed in twips, and captions that are no named control.
#include "platform/forms/forms.h"

#include <QString>

class QGroupBox;
class QLabel;
class QTabWidget;
class QWidget;

namespace panel {

constexpr int RowHeight = 240; // option rows stand 240 twips apart and may not overlap

// Gives the control the window's compact row font.
void compactFont(QWidget* widget);

template <class T>
T& compact(T& control)
{
    compactFont(control.widget());
    return control;
}

// A named control of the window in the row font, moved to its place.
template <class T, class... Args>
T& place(forms::Form& w, const QString& name, QWidget* parent, int index, int left, int top, int width, int height,
         Args&&... args)
{
    T& control = compact(w.add<T>(name, parent, index, std::forward<Args>(args)...));
    control.Move(left, top, width, height);
    return control;
}

forms::Label& label(forms::Form& w, const QString& name, int index, QWidget* parent, const QString& caption, int left,
                    int top, int width, int height = RowHeight);
forms::CheckBox& checkBox(forms::Form& w, const QString& name, QWidget* parent, const QString& caption, int left, int top,
                          int width);
forms::CommandButton& button(forms::Form& w, const QString& name, int index, QWidget* parent, const QString& caption,
                             int left, int top, int width, int height);

// A caption that no code names: a plain label, word-wrapped when it is taller than one row.
QLabel* caption(QWidget* parent, const QString& text, int left, int top, int width, int height = RowHeight);
// Tab captions with less room beside their texts, for a tab control narrower than its captions would need.
void narrowTabs(QTabWidget* tabs);
// A titled box that groups the controls of one panel; its children are placed inside it.
QGroupBox* group(QWidget* parent, const QString& title, int left, int top, int width, int height);

} // namespace panel
