#pragma once
// Progress bar with Min, Max and Value.
#include "platform/forms/control.h"

class QProgressBar;

namespace forms {

class ProgressBar : public Control {
public:
    ProgressBar(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ProgressBar; }

    int Value() const;
    void setValue(int value); // within Min..Max, else error 380
    int Min() const;
    void setMin(int value);
    int Max() const;
    void setMax(int value);

    QProgressBar* bar() const { return bar_; }

private:
    QProgressBar* bar_;
};

} // namespace forms
