/*
 * Wraps a QLabel that shows its caption as plain text and fires Change on every caption set.
 */
#include "platform/forms/label.h"

#include <QLabel>

namespace forms {

Label::Label(Form& form, const QString& name, QWidget* container, int index)
    : Control(form, name, index)
{
    label_ = new QLabel(containerFor(container));
    // Keeps any markup in a caption as literal text.
    label_->setTextFormat(Qt::PlainText);
    attach(label_);
}

QString Label::Caption() const { return label_->text(); }

void Label::setCaption(const QString& caption)
{
    label_->setText(caption);
    // Fires even when the new caption equals the old one.
    fire(Change);
}

bool Label::WordWrap() const { return label_->wordWrap(); }
void Label::setWordWrap(bool wrap) { label_->setWordWrap(wrap); }

} // namespace forms
