#pragma once
// Message boxes shown by program code. The window layer installs a Qt
// implementation; tests install a double that records and answers.
#include <QString>

namespace msgbox {

// VB MsgBox button and icon flags, and answers.
enum : int {
    OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
};
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual int show(const QString& prompt, int buttons, const QString& title) = 0;
};

// Shows a box through the installed presenter. Without one the text goes to
// standard error and the answer is OK (or Yes for yes/no boxes).
int show(const QString& prompt, int buttons = OKOnly, const QString& title = QStringLiteral("Quorvane"));

// Installs a presenter (not owned); nullptr restores the default.
void setPresenter(Presenter* presenter);

} // namespace msgbox
