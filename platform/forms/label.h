#pragma once
// Label: a caption.
#include "platform/forms/control.h"

class QLabel;

namespace forms {

class Label : public Control {
public:
    Label(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Label; }

    QString Caption() const;
    void setCaption(const QString& caption);

    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};

} // namespace forms
