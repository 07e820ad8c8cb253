#pragma once
// Label: a caption the user cannot edit. Change fires whenever code sets the
// caption; with WordWrap the caption breaks into lines at the label's width.
#include "platform/forms/control.h"

#include <functional>

class QLabel;

namespace forms {

class Label : public Control {
public:
    Label(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Label; }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool WordWrap() const;
    void setWordWrap(bool wrap);

    QLabel* label() const { return label_; }

    std::function<void()> Change;

private:
    QLabel* label_;
};

} // namespace forms
