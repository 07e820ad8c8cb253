#include "platform/forms/progress_bar.h"

#include "platform/vb/vb_error.h"

#include <QProgressBar>

namespace forms {

ProgressBar::ProgressBar(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    bar_ = new QProgressBar(containerFor(container));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    attach(bar_);
}

int ProgressBar::Value() const { return bar_->value(); }

void ProgressBar::setValue(int value)
{
    if (value < Min() || value > Max())
        throw vb::VbError(380);
    bar_->setValue(value);
}

int ProgressBar::Min() const { return bar_->minimum(); }
void ProgressBar::setMin(int value) { bar_->setMinimum(value); }
int ProgressBar::Max() const { return bar_->maximum(); }
void ProgressBar::setMax(int value) { bar_->setMaximum(value); }

} // namespace forms
