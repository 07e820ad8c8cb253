/*
 * Wraps a QRadioButton whose exclusivity within its parent gives the option-group behaviour. Click
 * fires from the button's clicked signal for the user and from setValue(True) for code.
 */
#include "platform/forms/option_button.h"

#include <QRadioButton>

namespace forms {

OptionButton::OptionButton(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    button_ = new QRadioButton(containerFor(container));
    attach(button_);
    QObject::connect(button_, &QRadioButton::clicked, guard(), [this] { fire(Click); });
}

bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::setValue(bool value)
{
    // Setting the current value again changes nothing and fires no Click.
    if (value == Value())
        return;
    if (!value) {
        // An exclusive button cannot be cleared directly.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        button_->setAutoExclusive(true);
        return;
    }
    button_->setChecked(true);
    // setChecked does not emit clicked, so Click fires here once and not twice.
    fire(Click);
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }

} // namespace forms
