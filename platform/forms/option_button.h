#pragma once
// Option button: setting Value to True clears the other option buttons of the
// same container. Click fires when the user picks it and when code sets it.
#include "platform/forms/control.h"

#include <functional>

class QRadioButton;

namespace forms {

class OptionButton : public Control {
public:
    OptionButton(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::OptionButton; }

    bool Value() const;
    void setValue(bool value);
    QString Caption() const;
    void setCaption(const QString& caption);

    QRadioButton* button() const { return button_; }

    std::function<void()> Click;

private:
    QRadioButton* button_;
};

} // namespace forms
