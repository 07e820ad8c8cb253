#pragma once
// Small procedures about the program and its windows.
#include <QIcon>
#include <QString>

class QWidget;
namespace forms {
class ComboBox;
class Form;
} // namespace forms

// The built program always runs compiled, never inside a development environment.
inline bool IsCompiled() { return true; }
inline bool IsRunningInIDE() { return false; }

// The program's 16 by 16 icon: a twenty-sided die, as the windows that carry
// an icon show it.
QIcon ProgramIcon();

// The program folder with one trailing "/".
QString GetAppPath();

// Centres the window on its screen, or on the owner's area when one is given.
void CenterForm(QWidget* window, QWidget* owner = nullptr);

// Lets the combo box's drop-down list show that many entries (0 to 255).
void SetComboDropHeight(int items, forms::ComboBox& combo);

// Removes an entry of the window's system menu. Linux window managers draw their
// own menu; position 2 ("Size") becomes a window the user cannot resize, other
// positions change nothing.
void RemoveSystemMenuItem(QWidget* window, int position);

// Sets Config.GameSystem from Config.GameMode and, for "-m", turns the main
// window's captions and controls to the modern-day variant (controls it does
// not hold are passed over).
void SetGameMode(forms::Form& mainWindow);
