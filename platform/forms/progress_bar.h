#pragma once
// Progress bar with Min, Max and Value. Value changes at once; the bar on
// screen follows when the program next waits for events, and while a long
// command runs, about twenty times a second. So a command that steps it
// thousands of times does not spend its time painting, and one that ends
// within a twentieth of a second paints it once, with everything else.
#include "platform/forms/control.h"

#include <chrono>

class QProgressBar;

namespace forms {

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ProgressBar; }

    int Value() const { return value_; }
    void setValue(int value); // within Min..Max, else error 380
    int Min() const { return min_; }
    void setMin(int value);
    int Max() const { return max_; }
    void setMax(int value);

    QProgressBar* bar() const { return bar_; }

private:
    void showValue();
    void takeRange(); // Min, Max and Value as the bar holds them

    QProgressBar* bar_;
    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    bool showQueued_ = false;
    std::chrono::nanoseconds heldSince_{0}; // on the coarse monotonic clock: since the last show or the queued one
};

} // namespace forms
