#pragma once
// Frame: a captioned container for other controls.
#include "platform/forms/control.h"

class QGroupBox;

namespace forms {

class Frame : public Control {
public:
    Frame(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Frame; }

    QString Caption() const;
    void setCaption(const QString& caption);
    // Parent for the controls placed in the frame.
    QWidget* container() const;

private:
    QGroupBox* box_;
};

} // namespace forms
