#include "core/message_box.h"

#include "platform/vbscript/run_limits.h"

#include <cstdio>

namespace msgbox {

namespace {
Presenter*& installed()
{
    static Presenter* presenter = nullptr;
    return presenter;
}
} // namespace

int show(const QString& prompt, int buttons, const QString& title)
{
    const vbs::UserWait wait; // a script run that shows a box waits for the user
    if (Presenter* p = installed())
        return p->show(prompt, buttons, title);
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
    const int kind = buttons & 7;
    return (kind == YesNo || kind == YesNoCancel) ? Yes : OK;
}

void setPresenter(Presenter* presenter) { installed() = presenter; }

} // namespace msgbox
