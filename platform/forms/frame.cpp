/*
 * Wraps a QGroupBox whose title is the caption and which serves as the parent for controls placed
 * inside the frame.
 */
#include "platform/forms/frame.h"

#include <QGroupBox>

namespace forms {

Frame::Frame(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    box_ = new QGroupBox(containerFor(container));
    attach(box_);
}

QString Frame::Caption() const { return box_->title(); }
void Frame::setCaption(const QString& caption) { box_->setTitle(caption); }
// Pass this as the container argument of the controls that belong inside.
QWidget* Frame::container() const { return box_; }

} // namespace forms
