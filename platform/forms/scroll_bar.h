#pragma once
// Horizontal or vertical scroll bar. Change fires whenever Value changes, by
// the user or by code.
#include "platform/forms/control.h"

#include <functional>

class QScrollBar;

namespace forms {

class ScrollBar : public Control {
public:
    enum Orientation { Horizontal, Vertical };

    ScrollBar(Form& form, const QString& name, QWidget* container = nullptr, int index = -1,
              Orientation orientation = Vertical);
    ControlKind kind() const override { return ControlKind::ScrollBar; }

    int Value() const;
    void setValue(int value); // within Min..Max, else error 380
    int Min() const;
    void setMin(int value);
    int Max() const;
    void setMax(int value);
    int SmallChange() const;
    void setSmallChange(int value);
    int LargeChange() const;
    void setLargeChange(int value);

    QScrollBar* bar() const { return bar_; }

    std::function<void()> Change;

private:
    QScrollBar* bar_;
};

} // namespace forms
