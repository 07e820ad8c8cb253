#pragma once
// Command button: Click fires when the user presses it or code calls press().
#include "platform/forms/control.h"

#include <functional>

class QPushButton;

namespace forms {

class CommandButton : public Control {
public:
    CommandButton(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::CommandButton; }

    QString Caption() const;
    void setCaption(const QString& caption);
    // Value = True: runs the Click handler.
    void press();

    QPushButton* button() const { return button_; }

    std::function<void()> Click;

private:
    QPushButton* button_;
};

} // namespace forms
