#include "platform/forms/picture_box.h"

#include <QLabel>

namespace forms {

PictureBox::PictureBox(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    label_ = new QLabel(containerFor(container));
    label_->setScaledContents(true);
    attach(label_);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    label_->setPixmap(picture);
}

QWidget* PictureBox::container() const { return label_; }

} // namespace forms
