#pragma once
// Keyboard habits of desktop windows: menu captions with their access keys,
// and Escape closing a window.
#include <QString>

class QMenu;
class QWidget;

namespace forms {

// The caption with its first character as access key, as Windows gives a
// menu item that names none: "NPC Options" becomes "&NPC Options". An "&" of
// the caption stays a plain "&".
QString withAccessKey(const QString& caption);

// Gives the menu's title and every item of it (and of its submenus) their access keys.
void addAccessKeys(QMenu& menu);

// Escape closes the window, wherever the focus is inside it.
void closeOnEscape(QWidget& window);

} // namespace forms
