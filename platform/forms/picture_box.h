#pragma once
// Picture box: shows a picture scaled to its size and can hold other controls.
// Click fires when the user clicks it.
#include "platform/forms/control.h"

#include <QPixmap>
#include <functional>

class QLabel;

namespace forms {

class PictureBox : public Control {
public:
    PictureBox(Form& form, const QString& name, QWidget* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::PictureBox; }

    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    QWidget* container() const;

    std::function<void()> Click;

private:
    QLabel* label_;
    QPixmap picture_;
};

} // namespace forms
