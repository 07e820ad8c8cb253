#include "platform/forms/progress_bar.h"

#include "platform/vb/vb_error.h"

#include <QPalette>
#include <QProgressBar>

#include <time.h>

namespace forms {

namespace {
constexpr std::chrono::milliseconds ShowInterval(50);

// The monotonic clock to a few milliseconds: plenty for the show interval,
// and several times cheaper to read than the exact clock, which a long
// command would otherwise ask thousands of times.
std::chrono::nanoseconds coarseNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
} // namespace

ProgressBar::ProgressBar(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    bar_ = new QProgressBar(containerFor(container));
    bar_->setRange(min_, max_);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    // The groove takes the window's colour, so that an empty bar does not look like a text box.
    QPalette palette = bar_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    bar_->setPalette(palette);
    attach(bar_);
}

void ProgressBar::setValue(int value)
{
    if (value < Min() || value > Max())
        throw vb::VbError(380);
    value_ = value;
    const std::chrono::nanoseconds now = coarseNow();
    if (!showQueued_) {
        showQueued_ = true;
        heldSince_ = now;
        QMetaObject::invokeMethod(guard(), [this] { showValue(); }, Qt::QueuedConnection);
    } else if (now - heldSince_ >= ShowInterval) {
        heldSince_ = now;
        bar_->setValue(value_); // a long command: the bar moves while it runs
    }
}

void ProgressBar::showValue()
{
    showQueued_ = false;
    bar_->setValue(value_);
}

// The bar's own rules for a range set the wrong way round and for a value
// outside the new range apply.
void ProgressBar::setMin(int value)
{
    showValue();
    bar_->setMinimum(value);
    takeRange();
}

void ProgressBar::setMax(int value)
{
    showValue();
    bar_->setMaximum(value);
    takeRange();
}

void ProgressBar::takeRange()
{
    min_ = bar_->minimum();
    max_ = bar_->maximum();
    value_ = bar_->value();
}

} // namespace forms
