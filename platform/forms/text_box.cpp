#include "platform/forms/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace forms {

namespace {
QString toQt(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
} // namespace

TextBox::TextBox(Form& form, const QString& name, QWidget* container, int index, Lines lines)
    : Control(form, name, index)
{
    if (lines == MultiLine) {
        multi_ = new QPlainTextEdit(containerFor(container));
        multi_->setLineWrapMode(QPlainTextEdit::NoWrap);
        attach(multi_);
        QObject::connect(multi_, &QPlainTextEdit::textChanged, guard(), [this] {
            if (!quiet_)
                fire(Change);
        });
    } else {
        line_ = new QLineEdit(containerFor(container));
        attach(line_);
        QObject::connect(line_, &QLineEdit::textChanged, guard(), [this] {
            if (!quiet_)
                fire(Change);
        });
    }
}

QString TextBox::Text() const
{
    if (line_)
        return line_->text();
    return multi_->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void TextBox::setText(const QString& text)
{
    if (text == Text())
        return;
    quiet_ = true;
    if (line_)
        line_->setText(text);
    else
        multi_->setPlainText(toQt(text));
    quiet_ = false;
    fire(Change);
}

void TextBox::AppendText(const QString& text)
{
    if (text.isEmpty())
        return;
    if (line_) {
        setText(Text() + text);
        return;
    }
    quiet_ = true;
    QTextCursor end(multi_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(toQt(text));
    multi_->verticalScrollBar()->setValue(multi_->verticalScrollBar()->maximum());
    quiet_ = false;
    fire(Change);
}

} // namespace forms
