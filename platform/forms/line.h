#pragma once
// Line: a straight line between two points of its container, in twips, drawn
// one pixel wide in the control's ForeColor (its border colour).
#include "platform/forms/control.h"

namespace forms {

class Line : public Control {
public:
    Line(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Line; }

    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
};

} // namespace forms
