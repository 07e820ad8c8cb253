/*
 * Wraps a QPushButton so that a user's click and a call to press() both run the Click handler
 * through the base class's fire().
 */
#include "platform/forms/command_button.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    button_ = new QPushButton(containerFor(container));
    attach(button_);
    QObject::connect(button_, &QPushButton::clicked, guard(), [this] { fire(Click); });
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }
// Runs Click just as a user click does, without going through the widget.
void CommandButton::press() { fire(Click); }

} // namespace forms
