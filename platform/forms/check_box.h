#pragma once
// Check box with the values 0 (clear), 1 (ticked) and 2 (greyed). Click fires
// when the user ticks or clears it and when code changes Value. The user only
// toggles between 0 and 1; 2 is set by code.
#include "platform/forms/control.h"

#include <functional>

class QCheckBox;

namespace forms {

class CheckBox : public Control {
public:
    enum : int { Unchecked = 0, Checked = 1, Grayed = 2 };

    CheckBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::CheckBox; }

    int Value() const;
    void setValue(int value); // 0, 1 or 2, else error 380
    QString Caption() const;
    void setCaption(const QString& caption);

    QCheckBox* box() const { return box_; }

    std::function<void()> Click;

private:
    QCheckBox* box_;
};

} // namespace forms
